// Builds packed blocks bit by bit for the decoder and reader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Bit_Stream {
 public:
  // Bits written as '0' and '1'; blanks are for reading and are skipped.
  Bit_Stream& Bits(const std::string& text) {
    for (char c : text) {
      if (c == '0' || c == '1') Put(c == '1' ? 1u : 0u, 1);
    }
    return *this;
  }
  Bit_Stream& Put(std::uint64_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bits_.push_back(static_cast<std::uint8_t>(value >> i & 1u));
    return *this;
  }
  Bit_Stream& Gamma(std::uint64_t value) {
    int top = 63;
    while (!(value >> top & 1u)) --top;
    for (int i = top - 1; i >= 0; --i) Put(value >> i & 1u, 1).Put(i > 0 ? 1 : 0, 1);
    return *this;
  }
  // Raw blocks holding bytes (a multiple of 256 of them).
  Bit_Stream& Raw(const std::vector<std::uint8_t>& bytes) {
    Bits("001 0000 1");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      Put(bytes[i], 8);
      if (i % 256 == 255) Put(i + 1 < bytes.size() ? 1 : 0, 1);
    }
    return *this;
  }
  Bit_Stream& Width_8() { return Bits("001 0000 0 1"); }
  Bit_Stream& Literal(std::uint8_t value) { return Bits("1").Put(value, 8); }
  Bit_Stream& End() { return Bits("000 0000000 00"); }

  // The block: "JC", the size and check fields, then the bits in 32-bit
  // little-endian words, the last padded with zeros.
  std::vector<std::uint8_t> Block(std::uint32_t unpacked_size, std::uint32_t check_word) const {
    std::vector<std::uint8_t> block = {0x4A, 0x43};
    for (std::uint32_t field : {unpacked_size, check_word}) {
      for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(field >> (8 * i)));
    }
    for (std::size_t w = 0; w < bits_.size(); w += 32) {
      std::uint32_t word = 0;
      for (std::size_t i = 0; i < 32; ++i) {
        word = word << 1 | (w + i < bits_.size() ? bits_[w + i] : 0u);
      }
      for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    return block;
  }

 private:
  std::vector<std::uint8_t> bits_;
};
