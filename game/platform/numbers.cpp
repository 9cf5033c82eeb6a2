// The game's one rule for reading numbers from text.
#include "platform.h"

std::int32_t str_to_int(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // Only one sign is taken. "--5" reads 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Unsigned arithmetic: a long run of digits wraps instead of overflowing.
  std::uint32_t value = 0;
  // "$" followed by no hexadecimal digit reads 0. "-$ff" reads -255.
  if (i < text.size() && text[i] == '$') {
    for (++i; i < text.size(); ++i) {
      const char c = text[i];
      std::uint32_t digit;
      if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
      else break;
      value = value * 16u + digit;
    }
  } else if (i < text.size() && text[i] == '%') {
    // "%101" reads 5, stopping at the first character that is not 0 or 1.
    for (++i; i < text.size() && (text[i] == '0' || text[i] == '1'); ++i)
      value = value * 2u + static_cast<std::uint32_t>(text[i] - '0');
  } else {
    // "12ab" reads 12. Text with no digits reads 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  // Negating in unsigned arithmetic makes "-2147483648" come out as the smallest int32, and
  // "$FFFFFFFF" reads -1 after the cast.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}
