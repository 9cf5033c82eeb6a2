// A two-character code of the editor's tables ("00".."06", "01", "02", "03").
// An element no routine has written holds the empty text, which equals no code.
// Zero-filled memory is a valid empty code, so the big tables need no start-up.
#pragma once

#include <string>
#include <string_view>

struct Code {
  char Chars[2] = {};
  unsigned char Length = 0;

  constexpr Code() = default;
  // Every code the editor writes has two characters; longer text is cut.
  constexpr Code(std::string_view text) { Set(text); }
  constexpr Code(const char* text) : Code(std::string_view(text)) {}

  constexpr void Set(std::string_view text) {
    Length = static_cast<unsigned char>(text.size() < 2 ? text.size() : 2);
    for (unsigned i = 0; i < 2; ++i) Chars[i] = i < Length ? text[i] : '\0';
  }
  constexpr std::string_view View() const { return {Chars, Length}; }
  std::string Str() const { return std::string(View()); }
  constexpr bool Empty() const { return Length == 0; }

  friend constexpr bool operator==(const Code& a, const Code& b) { return a.View() == b.View(); }
  friend constexpr bool operator==(const Code& a, std::string_view b) { return a.View() == b; }
  friend constexpr bool operator==(const Code& a, const char* b) { return a.View() == std::string_view(b); }
};
