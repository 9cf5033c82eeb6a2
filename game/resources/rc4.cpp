/*
 * Applies the RC4 key schedule and keystream to a buffer in place; one call both enciphers and
 * deciphers, because it XORs each byte with the keystream.
 */
#include <utility>

#include "resources/package_reader.h"

std::uint8_t* RC4_Crypt(std::uint8_t* buffer, std::int64_t length, const std::string& key) {
  // An empty key has no schedule (the key index would divide by zero).
  if (buffer == nullptr || length <= 0 || key.empty()) return buffer;
  std::uint8_t state[256];
  for (int i = 0; i < 256; ++i) state[i] = static_cast<std::uint8_t>(i);
  std::uint8_t j = 0;
  for (std::size_t i = 0; i < 256; ++i) {
    // Key bytes repeat cyclically: a 5-byte key supplies byte i % 5 at step i.
    j = static_cast<std::uint8_t>(j + state[i] + static_cast<std::uint8_t>(key[i % key.size()]));
    std::swap(state[i], state[j]);
  }
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  for (std::int64_t n = 0; n < length; ++n) {
    a = static_cast<std::uint8_t>(a + 1);
    b = static_cast<std::uint8_t>(b + state[a]);
    std::swap(state[a], state[b]);
    buffer[n] ^= state[static_cast<std::uint8_t>(state[a] + state[b])];
  }
  return buffer;
}
