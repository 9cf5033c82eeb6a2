// A text field of at most N characters: a longer text stored into it is cut to
// its first N characters, and a field never written reads as the empty text
// (which is not the code "00"). Zero-filled memory is a valid empty field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <int N>
struct Fixed_Text {
  char Chars[N];
  std::uint8_t Length;

  void Set(std::string_view text) {
    Length = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    std::memcpy(Chars, text.data(), Length);
  }
  std::string_view View() const { return {Chars, Length}; }
  std::string Str() const { return std::string(View()); }
  bool Empty() const { return Length == 0; }
  bool operator==(std::string_view text) const { return View() == text; }

  Fixed_Text& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
};
