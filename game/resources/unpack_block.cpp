#include "resources/unpack_block.h"

#include <array>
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

// The gamma codes that end within the next 8 bits (four pairs), by those bits: the
// value and the bits it takes. Bits is 0 when all four continuation bits are 1; the
// value is then the four value bits alone.
struct Gamma_Entry {
  std::uint8_t Value;
  std::uint8_t Bits;
};

constexpr auto Gamma_Table = [] {
  std::array<Gamma_Entry, 256> table{};
  for (unsigned code = 0; code < 256; ++code) {
    unsigned value = 1;
    table[code] = {0, 0};
    for (unsigned pair = 0; pair < 4; ++pair) {
      value = value << 1 | (code >> (7 - 2 * pair) & 1u);
      if (!(code >> (6 - 2 * pair) & 1u)) {
        table[code] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(2 * pair + 2)};
        break;
      }
    }
    if (table[code].Bits == 0) table[code].Value = static_cast<std::uint8_t>(value & 15u);
  }
  return table;
}();

// The unread bits sit at the top of a 64-bit register, refilled a 32-bit word at a
// time, so every command but a long match or raw blocks decodes from one refill.
// Words are loaded only from inside the block; past its end the reader yields zero
// bits and counts them, and zero bits decode, within at most one command, to the
// end command.
struct Bit_Reader {
  const std::uint8_t* Next;
  const std::uint8_t* End;
  std::uint64_t Reg = 0;
  unsigned Count = 0;         // unread bits in Reg
  std::uint32_t Overrun = 0;  // zero words handed out past the end

  // Leaves at least 32 unread bits.
  inline void Refill() {
    if (Count < 32) {
      std::uint32_t word = 0;
      if (Next < End) [[likely]] {
        word = Load_U32(Next);
        Next += 4;
      } else {
        ++Overrun;
      }
      Reg |= std::uint64_t{word} << (32 - Count);
      Count += 32;
    }
  }

  inline void Skip(unsigned count) {
    Reg <<= count;
    Count -= count;
  }

  // A field of 1..32 bits, most significant bit first, from the bits already loaded.
  inline std::uint32_t Take(unsigned count) {
    const auto value = static_cast<std::uint32_t>(Reg >> (64 - count));
    Skip(count);
    return value;
  }

  inline std::uint32_t Bits(unsigned count) {
    Refill();
    return Take(count);
  }

  // Whether a decoded bit came from past the end of the block.
  bool Truncated() const { return std::uint64_t{Overrun} * 32 > Count; }

  [[gnu::always_inline]] inline std::uint64_t Gamma() {
    Refill();
    const Gamma_Entry entry = Gamma_Table[Reg >> 56];
    if (entry.Bits != 0) [[likely]] {
      Skip(entry.Bits);
      return entry.Value;
    }
    return Long_Gamma();
  }

  std::uint64_t Long_Gamma() {
    std::uint64_t value = 1;
    for (;;) {
      Refill();
      const Gamma_Entry entry = Gamma_Table[Reg >> 56];
      if (entry.Bits != 0) {
        const unsigned pairs = entry.Bits / 2u;
        Skip(entry.Bits);
        value = value << pairs | (entry.Value & ((1u << pairs) - 1u));
        return value < Gamma_Overflow ? value : Gamma_Overflow;
      }
      Skip(8);
      value = value << 4 | entry.Value;
      if (value >= Gamma_Overflow) return Gamma_Overflow;
    }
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
  unsigned index_width = 8;
  unsigned literal_width = 0;
  std::uint32_t literal_base = 0;
  std::size_t literal_limit = 0;  // 0 until the literal-width command: no literal fits

  for (;;) {
    std::uint64_t distance;
    std::uint64_t length;
    reader.Refill();
    const std::uint64_t head = reader.Reg;
    if (head >> 63) {  // "1": literal
      if (pos >= literal_limit) return 0;
      out[pos++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(head << 1 >> (64 - literal_width)) + literal_base);
      reader.Skip(1 + literal_width);
      continue;
    }
    if (head >> 62) {  // "01": long match
      reader.Skip(2);
      const std::uint64_t g = reader.Gamma();
      if (g == 2) {
        distance = last_distance;
        length = reader.Gamma();
      } else {
        if (g >= Gamma_Overflow) return 0;
        const std::uint64_t low = reader.Bits(index_width);
        distance = ((g - 3) << index_width) + low;
        length = reader.Gamma() + Long_Match_Adjustment(distance);
        last_distance = distance;
      }
    } else if (head >> 61) {  // "001"
      const auto v = static_cast<std::uint32_t>(head >> 57 & 15u);
      if (v >= 2) {  // one byte from 1..14 back
        reader.Skip(7);
        if (v - 1 > pos || pos >= limit) return 0;
        out[pos] = out[pos - (v - 1)];
        ++pos;
        continue;
      }
      if (v == 1) {
        reader.Skip(7);
        if (pos >= limit) return 0;
        out[pos++] = 0;
        continue;
      }
      if (head >> 56 & 1u) {  // raw blocks of 256 bytes, a word at a time
        reader.Skip(8);
        do {
          if (limit - pos < 256) return 0;
          for (int i = 0; i < 64; ++i) {
            const std::uint32_t word = reader.Bits(32);
            out[pos] = static_cast<std::uint8_t>(word >> 24);
            out[pos + 1] = static_cast<std::uint8_t>(word >> 16);
            out[pos + 2] = static_cast<std::uint8_t>(word >> 8);
            out[pos + 3] = static_cast<std::uint8_t>(word);
            pos += 4;
          }
        } while (reader.Bits(1));
        continue;
      }
      const unsigned w = static_cast<unsigned>(head >> 55 & 1u);
      reader.Skip(9);
      literal_width = 7 + w;
      literal_base = w ? 0 : reader.Bits(8);
      literal_limit = limit;
      continue;
    } else {  // "000"
      const auto i = static_cast<std::uint32_t>(head >> 54 & 127u);
      const auto n = static_cast<std::uint32_t>(head >> 52 & 3u);
      reader.Skip(12);
      if (i == 0) {
        if (n == 0) break;
        index_width = reader.Take(n + 3);  // at least 20 bits are still loaded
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

  if (reader.Truncated() || pos == 0) return 0;
  if (check_word != 0) {
    if (unpacked_size > capacity) return 0;
    if (Block_Check_Word(out, unpacked_size) != check_word) return 0;
  }
  return static_cast<std::int32_t>(pos);
}
