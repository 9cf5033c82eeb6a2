#include "resources/unpack_block.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

inline std::uint32_t Load_U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Too large for any length or distance: an overflowing gamma number fails the
// bounds checks of the command that reads it.
constexpr std::uint64_t Gamma_Overflow = std::uint64_t{1} << 40;

// The unread bits of the current word sit at the top of Reg, followed by a single
// marker bit. Words are loaded only from inside the block; past its end the reader
// yields zero bits and notes the truncation, and zero bits decode, within at most
// one command, to the end command.
struct Bit_Reader {
  const std::uint8_t* Next;
  const std::uint8_t* End;
  std::uint32_t Reg = 0x80000000u;
  bool Truncated = false;

  inline std::uint32_t Load_Word() {
    if (Next < End) {
      std::uint32_t word = Load_U32(Next);
      Next += 4;
      return word;
    }
    Truncated = true;
    return 0;
  }

  inline std::uint32_t Bit() {
    std::uint32_t bit = Reg >> 31;
    Reg <<= 1;
    if (Reg == 0) {
      std::uint32_t word = Load_Word();
      bit = word >> 31;
      Reg = word << 1 | 1u;
    }
    return bit;
  }

  // A field of 1..31 bits, most significant bit first.
  inline std::uint32_t Bits(int count) {
    int available = 31 - std::countr_zero(Reg);
    if (count <= available) {
      std::uint32_t value = Reg >> (32 - count);
      Reg <<= count;
      return value;
    }
    std::uint32_t high = available ? Reg >> (32 - available) : 0;
    int rest = count - available;
    std::uint32_t word = Load_Word();
    Reg = word << rest | 1u << (rest - 1);
    return high << rest | word >> (32 - rest);
  }

  inline std::uint64_t Gamma() {
    std::uint64_t value = 1;
    do {
      value = value << 1 | Bit();
      if (value >= Gamma_Overflow) return Gamma_Overflow;
    } while (Bit());
    return value;
  }
};

// A forward copy in which a copy longer than its distance repeats the last
// distance bytes. The repeated stretch is periodic, so it can be copied from any
// multiple of the distance: doubling the step keeps every memcpy free of overlap.
inline void Copy_Match(std::uint8_t* dst, std::size_t distance, std::size_t length) {
  if (length <= 16 && distance >= length) {
    const std::uint8_t* src = dst - distance;
    if (length >= 8) {
      std::uint64_t head, tail;
      std::memcpy(&head, src, 8);
      std::memcpy(&tail, src + length - 8, 8);
      std::memcpy(dst, &head, 8);
      std::memcpy(dst + length - 8, &tail, 8);
    } else if (length >= 4) {
      std::uint32_t head, tail;
      std::memcpy(&head, src, 4);
      std::memcpy(&tail, src + length - 4, 4);
      std::memcpy(dst, &head, 4);
      std::memcpy(dst + length - 4, &tail, 4);
    } else {
      dst[0] = src[0];
      dst[length / 2] = src[length / 2];
      dst[length - 1] = src[length - 1];
    }
    return;
  }
  if (length <= 8) {
    const std::uint8_t* src = dst - distance;
    for (std::size_t i = 0; i < length; ++i) dst[i] = src[i];
    return;
  }
  std::size_t step = distance;
  while (length > step) {
    std::memcpy(dst, dst - step, step);
    dst += step;
    length -= step;
    step <<= 1;
  }
  std::memcpy(dst, dst - step, length);
}

}  // namespace

std::uint32_t Block_Check_Word(const void* data, std::size_t size) {
  if (data == nullptr || size < 4) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint32_t sum = 0;
  auto add = [&sum](std::uint32_t word) {
    sum += word;
    sum ^= std::rotl(word, 1) + 1u;
  };
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) add(Load_U32(bytes + i));
  if (i < size) add(Load_U32(bytes + size - 4));
  return sum;
}

std::uint32_t Unpacked_Size(const void* block, std::size_t block_length) {
  const auto* in = static_cast<const std::uint8_t*>(block);
  if (in == nullptr || block_length < 6 || in[0] != 0x4A || in[1] != 0x43) return 0;
  return Load_U32(in + 2);
}

std::int32_t Unpack_Block(const void* block, std::size_t block_length, void* output,
                          std::size_t capacity) {
  const auto* in = static_cast<const std::uint8_t*>(block);
  auto* out = static_cast<std::uint8_t*>(output);
  if (in == nullptr || out == nullptr || block_length < Packed_Block_Header_Size) return 0;
  if (in[0] != 0x4A || in[1] != 0x43) return 0;
  const std::uint32_t unpacked_size = Load_U32(in + 2);
  const std::uint32_t check_word = Load_U32(in + 6);

  // The result is a signed 32-bit count, so no stream may write more.
  const std::size_t limit =
      capacity < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
          ? capacity
          : static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  const std::size_t stream_length = (block_length - Packed_Block_Header_Size) & ~std::size_t{3};
  Bit_Reader reader{in + Packed_Block_Header_Size,
                    in + Packed_Block_Header_Size + stream_length};

  std::size_t pos = 0;
  std::uint64_t last_distance = 1;
  int index_width = 8;
  int literal_width = 0;  // 0 until the literal-width command
  std::uint32_t literal_base = 0;

  for (;;) {
    std::uint64_t distance;
    std::uint64_t length;
    if (reader.Bit()) {  // "1": literal
      if (literal_width == 0 || pos >= limit) return 0;
      out[pos++] = static_cast<std::uint8_t>(reader.Bits(literal_width) + literal_base);
      continue;
    }
    if (reader.Bit()) {  // "01": long match
      std::uint64_t g = reader.Gamma();
      if (g == 2) {
        distance = last_distance;
        length = reader.Gamma();
      } else {
        if (g >= Gamma_Overflow) return 0;
        std::uint64_t low = reader.Bits(index_width);
        distance = ((g - 3) << index_width) + low;
        length = reader.Gamma() + Long_Match_Adjustment(distance);
        last_distance = distance;
      }
    } else if (reader.Bit()) {  // "001"
      std::uint32_t v = reader.Bits(4);
      if (v == 1) {
        if (pos >= limit) return 0;
        out[pos++] = 0;
        continue;
      }
      if (v >= 2) {
        distance = v - 1;
        length = 1;
      } else if (reader.Bit()) {  // raw blocks of 256 bytes
        do {
          if (limit - pos < 256) return 0;
          for (int i = 0; i < 256; ++i) out[pos++] = static_cast<std::uint8_t>(reader.Bits(8));
        } while (reader.Bit());
        continue;
      } else {
        literal_width = 7 + static_cast<int>(reader.Bit());
        literal_base = literal_width == 7 ? reader.Bits(8) : 0;
        continue;
      }
    } else {  // "000"
      std::uint32_t i = reader.Bits(7);
      std::uint32_t n = reader.Bits(2);
      if (i == 0) {
        if (n == 0) break;
        index_width = static_cast<int>(reader.Bits(static_cast<int>(n) + 3));
        if (index_width < 1 || index_width > 31) return 0;
        continue;
      }
      distance = i;
      length = n + 2;
      last_distance = distance;
    }
    if (distance == 0 || distance > pos || length > limit - pos) return 0;
    Copy_Match(out + pos, static_cast<std::size_t>(distance), static_cast<std::size_t>(length));
    pos += static_cast<std::size_t>(length);
  }

  if (reader.Truncated || pos == 0) return 0;
  if (check_word != 0) {
    if (unpacked_size > capacity) return 0;
    if (Block_Check_Word(out, unpacked_size) != check_word) return 0;
  }
  return static_cast<std::int32_t>(pos);
}
