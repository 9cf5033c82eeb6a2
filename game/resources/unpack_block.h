// The packed-block decoder: an LZ77-family bit stream behind a "JC" header with a
// check word over the result.
#pragma once

#include <cstddef>
#include <cstdint>

// Size of the block header: "JC", the unpacked size and the check word.
constexpr std::size_t Packed_Block_Header_Size = 10;

// The package reader, for every packed entry: decodes the block of block_length
// bytes into output (capacity bytes, zero-filled by the caller). Returns the number
// of bytes written, or 0 when the block is damaged, would read or write outside the
// two buffers, writes nothing, or fails its check word.
std::int32_t Unpack_Block(const void* block, std::size_t block_length, void* output,
                          std::size_t capacity);

// The packer and its tests: the unpacked-size field of a block that starts
// with "JC", else 0.
std::uint32_t Unpacked_Size(const void* block, std::size_t block_length);

// The decoder and the encoder: the check word over the first size bytes of data
// (0 for fewer than 4 bytes).
std::uint32_t Block_Check_Word(const void* data, std::size_t size);

// The decoder and the encoder: the length added to a long match with a new distance.
// Without branches: the decoder meets the classes of distance in no predictable order.
constexpr std::uint32_t Long_Match_Adjustment(std::uint64_t distance) {
  const std::uint32_t above_128 = static_cast<std::uint32_t>(distance > 0x27E) +
                                  static_cast<std::uint32_t>(distance > 0x37FE) +
                                  static_cast<std::uint32_t>(distance > 0xFFFF);
  return distance <= 0x7F ? 4 : above_128;
}
