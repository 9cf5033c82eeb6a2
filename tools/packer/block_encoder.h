// The packed-block encoder: a bit writer with one call per command of the format,
// and Encode_Block, which finds a cheap sequence of commands for a whole input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bits of the gamma code of value (2 or more): two for every bit after the leading 1.
int Gamma_Bits(std::uint64_t value);

// Writes commands MSB first into 32-bit little-endian words. The encoder drives it;
// the tests drive it command by command. Index width stays 8.
class Block_Writer {
 public:
  void Put(std::uint32_t value, int count);  // the low count bits of value, 0..32
  void Gamma(std::uint64_t value);           // 2 or more

  void Literal_Width_8();                    // before the first literal
  void Literal(std::uint8_t value);          // width 8, base 0
  void Zero_Byte();
  void Near_Copy(unsigned distance);                          // 1 byte from 1..14
  void Short_Match(unsigned distance, unsigned length);       // 1..127, 2..5 bytes
  void Repeat_Match(std::uint64_t length);                    // the last distance, 2 or more
  void Long_Match(std::uint64_t distance, std::uint64_t length);  // length >= 2 + adjustment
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
};

// The package writer, the tests and the benchmark: a packed block that decodes to
// the size bytes of data.
std::vector<std::uint8_t> Encode_Block(const std::uint8_t* data, std::size_t size);
