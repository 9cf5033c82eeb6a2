// The packed-block encoder: a bit writer with one call per command of the format,
// and Encode_Block, which finds a cheap sequence of commands for a whole input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The encoder, pricing its parse, and the tests: bits of the gamma code of value
// (2 or more), two for every bit after the leading 1.
inline int Gamma_Bits(std::uint64_t value) { return 2 * (static_cast<int>(std::bit_width(value)) - 1); }

// The encoder, pricing its parse, and the tests: bits of a long match with a new
// distance at the given index width, or 0 when the length is too short for it.
int Long_Match_Bits(std::uint64_t distance, std::uint64_t length, int index_width);

// Writes commands MSB first into 32-bit little-endian words. The encoder drives it;
// the tests drive it command by command.
class Block_Writer {
 public:
  void Put(std::uint32_t value, int count);  // the low count bits of value, 0..32
  void Gamma(std::uint64_t value);           // 2 or more

  void Literal_Width_8();                    // before the first literal
  void Literal_Width_7(std::uint8_t base);   // literals of base..base+127 (mod 256)
  void Literal(std::uint8_t value);          // in the current width and base
  void Index_Width(int width);               // 1..31 plain distance bits; 8 at the start
  void Zero_Byte();
  void Near_Copy(unsigned distance);                          // 1 byte from 1..14
  void Raw_Blocks();                                          // then one Raw_Block or more
  void Raw_Block(const std::uint8_t* bytes, bool another);    // 256 bytes as they are
  void Short_Match(unsigned distance, unsigned length);       // 1..127, 2..5 bytes
  void Repeat_Match(std::uint64_t length);                    // the last distance, 2 or more
  // length >= 2 + adjustment, at the current index width
  void Long_Match(std::uint64_t distance, std::uint64_t length);
  void End();

  std::uint64_t Bit_Count() const { return bits_written_; }
  // The whole block: "JC", the size and check word of data, then the stream padded
  // with zero bits to whole words.
  std::vector<std::uint8_t> Finish(const std::uint8_t* data, std::size_t size);

 private:
  std::vector<std::uint8_t> stream_;
  std::uint64_t pending_ = 0;
  int pending_bits_ = 0;
  std::uint64_t bits_written_ = 0;
  int index_width_ = 8;
  int literal_width_ = 8;
  std::uint8_t literal_base_ = 0;
};

// The package writer, the tests and the benchmark: a packed block that decodes to
// the size bytes of data (for no bytes, one that writes nothing, which decodes as 0).
std::vector<std::uint8_t> Encode_Block(const std::uint8_t* data, std::size_t size);
