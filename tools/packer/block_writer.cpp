/*
 * Block_Writer collects bits MSB first in a 64-bit pending register and flushes each full 32 bits
 * to stream_ as a little-endian word, so every command method only has to call Put with a code and
 * its width. It remembers the current index width and literal width and base, so later Literal and
 * Long_Match calls are encoded relative to the last Index_Width or Literal_Width call. Finish pads
 * the last word and puts the header in front.
 */
#include <bit>

#include "block_encoder.h"
#include "resources/unpack_block.h"

void Block_Writer::Put(std::uint32_t value, int count) {
  if (count == 0) return;
  // The mask keeps stray high bits out of pending_. A count of 32 skips it, because 1u << 32 is
  // undefined.
  if (count < 32) value &= (1u << count) - 1;
  // Fewer than 32 bits are pending before the shift, so at most 63 are pending after it and they
  // fit in 64 bits.
  pending_ = pending_ << count | value;
  pending_bits_ += count;
  bits_written_ += static_cast<std::uint64_t>(count);
  while (pending_bits_ >= 32) {
    pending_bits_ -= 32;
    // The oldest 32 bits sit just above the pending_bits_ that remain. Bits flushed earlier are
    // dropped by the cast.
    auto word = static_cast<std::uint32_t>(pending_ >> pending_bits_);
    for (int i = 0; i < 4; ++i) stream_.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
  }
}

void Block_Writer::Gamma(std::uint64_t value) {
  // The leading 1 is implicit: each later bit is followed by 1 if more follow and 0 after the
  // last. For example, 5 (101) gives 0 1 1 0, which is Gamma_Bits(5) = 4. A value below 2 writes
  // nothing.
  for (int bit = static_cast<int>(std::bit_width(value)) - 2; bit >= 0; --bit) {
    Put(static_cast<std::uint32_t>(value >> bit & 1u), 1);
    Put(bit > 0 ? 1u : 0u, 1);
  }
}

int Long_Match_Bits(std::uint64_t distance, std::uint64_t length, int index_width) {
  std::uint32_t adjustment = Long_Match_Adjustment(distance);
  if (length < 2 + adjustment) return 0;
  // This mirrors Long_Match bit for bit: the 2-bit prefix, the gamma of the high distance part
  // plus 3, index_width low bits, and the gamma of the adjusted length.
  return 2 + Gamma_Bits((distance >> index_width) + 3) + index_width + Gamma_Bits(length - adjustment);
}

void Block_Writer::Literal_Width_8() {
  Put(0b001'0000'0'1, 9);
  literal_width_ = 8;
  literal_base_ = 0;
}

void Block_Writer::Literal_Width_7(std::uint8_t base) {
  Put(0b001'0000'0'0, 9);
  Put(base, 8);
  literal_width_ = 7;
  literal_base_ = base;
}

void Block_Writer::Literal(std::uint8_t value) {
  Put(1, 1);
  // The subtraction wraps mod 256 and Put keeps literal_width_ bits. For example, with base 200,
  // the value 10 is sent as 66 in 7 bits.
  Put(static_cast<std::uint8_t>(value - literal_base_), literal_width_);
}

void Block_Writer::Index_Width(int width) {
  // The field after "000 0000000 nn" is n + 3 bits wide.
  int field = width < 16 ? 4 : 5;
  // The 12-bit value is 1 or 2. A 4-bit field covers widths up to 15 and a 5-bit field up to 31.
  Put(static_cast<std::uint32_t>(field - 3), 12);
  Put(static_cast<std::uint32_t>(width), field);
  index_width_ = width;
}

void Block_Writer::Zero_Byte() { Put(0b001'0001, 7); }

// Distance 1..14 fills the low nibble with 2..15. That leaves 0 for the longer 001 0000 codes and
// 1 for Zero_Byte.
void Block_Writer::Near_Copy(unsigned distance) { Put(0b001'0000 | (distance + 1), 7); }

void Block_Writer::Raw_Blocks() { Put(0b001'0000'1, 8); }

void Block_Writer::Raw_Block(const std::uint8_t* bytes, bool another) {
  for (int i = 0; i < 256; ++i) Put(bytes[i], 8);
  Put(another ? 1u : 0u, 1);
}

void Block_Writer::Short_Match(unsigned distance, unsigned length) {
  // Distance 1..127 shifted by 2 stays below 512, so the code starts with 000. Distance 0 is left
  // for End and Index_Width.
  Put(distance << 2 | (length - 2), 12);
}

void Block_Writer::Repeat_Match(std::uint64_t length) {
  Put(0b01, 2);
  // A long match always sends a gamma of at least 3, so a gamma of 2 here can only mean "repeat
  // the last distance".
  Gamma(2);
  Gamma(length);
}

void Block_Writer::Long_Match(std::uint64_t distance, std::uint64_t length) {
  Put(0b01, 2);
  Gamma((distance >> index_width_) + 3);
  Put(static_cast<std::uint32_t>(distance), index_width_);
  Gamma(length - Long_Match_Adjustment(distance));
}

void Block_Writer::End() { Put(0, 12); }

std::vector<std::uint8_t> Block_Writer::Finish(const std::uint8_t* data, std::size_t size) {
  // Padding with zero bits completes and flushes the last word.
  if (pending_bits_ > 0) Put(0, 32 - pending_bits_);
  const auto size32 = static_cast<std::uint32_t>(size);
  const std::uint32_t check = Block_Check_Word(data, size);
  std::vector<std::uint8_t> block = {0x4A, 0x43};
  // The size and the check word each follow the two magic bytes as 4 little-endian bytes.
  for (std::uint32_t field : {size32, check}) {
    for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(field >> (8 * i)));
  }
  block.insert(block.end(), stream_.begin(), stream_.end());
  return block;
}
