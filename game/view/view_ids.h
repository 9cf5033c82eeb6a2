// The Sprite_Ids of the view's pictures. An id is its pieces joined as text and
// read by the shared number rule; the view forms it every frame for every
// element, so the digits are read straight from the pieces instead of building
// the text. Every id starts with its kind digit, so the rule comes down to the
// decimal digits up to the first character that is not one.
#pragma once

#include <cstdint>
#include <string_view>

class View_Id {
 public:
  // The kind digit: 1 walls, doors and stairs, 2 alcoves, 3 items in alcoves, 4 decorations.
  explicit constexpr View_Id(int kind) : Value(static_cast<std::uint32_t>(kind)) {}

  // A code or set text, joined as it stands.
  constexpr View_Id& Text(std::string_view piece) {
    for (const char c : piece) Digit(c);
    return *this;
  }
  // A View_Position or row code, always written with two digits.
  constexpr View_Id& Code(int code) {
    Digit(static_cast<char>('0' + code / 10 % 10));
    Digit(static_cast<char>('0' + code % 10));
    return *this;
  }
  // A frame or a stair type, written in decimal; a minus sign ends the digits.
  constexpr View_Id& Number(int number) {
    if (number < 0) {
      Stopped = true;
      return *this;
    }
    char digits[10];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    while (count > 0) Digit(digits[--count]);
    return *this;
  }
  // What the number rule reads from the joined text (wrapping as it does).
  constexpr std::int32_t Id() const { return static_cast<std::int32_t>(Value); }

 private:
  constexpr void Digit(char c) {
    if (Stopped) return;
    if (c < '0' || c > '9') {
      Stopped = true;
      return;
    }
    Value = Value * 10u + static_cast<std::uint32_t>(c - '0');
  }

  std::uint32_t Value;
  bool Stopped = false;
};

// A code that the view draws: exactly two decimal digits.
constexpr bool View_Code_Ok(std::string_view code) {
  return code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
}

// The wall sets that have pictures: "02" castle, "03" dungeon.
constexpr bool View_Wallset_Ok(std::string_view set) { return set == "02" || set == "03"; }

// The fixed ids of the door pictures that carry no kind: 1 SS 00 00 n.
constexpr std::int32_t Door_Fixed_Id(std::string_view set, int n) {
  return (set == "02" ? 10'200'000 : 10'300'000) + n;
}
