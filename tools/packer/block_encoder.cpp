#include "block_encoder.h"

#include <algorithm>

#include "resources/unpack_block.h"

namespace {

constexpr int Hash_Bits = 16;
constexpr int Chain_Depth = 64;
constexpr std::size_t Window = std::size_t{1} << 20;

std::size_t Match_Length(const std::uint8_t* data, std::size_t pos, std::size_t from,
                         std::size_t size) {
  std::size_t n = 0;
  while (pos + n < size && data[from + n] == data[pos + n]) ++n;
  return n;
}

std::uint32_t Hash3(const std::uint8_t* p) {
  std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                    static_cast<std::uint32_t>(p[2]) << 16;
  return (v * 2654435761u) >> (32 - Hash_Bits);
}

// Bits of a long match (new distance) of the given length, or 0 when it cannot carry it.
int Long_Match_Bits(std::size_t distance, std::size_t length) {
  std::uint32_t adjustment = Long_Match_Adjustment(distance);
  if (length < 2 + adjustment) return 0;
  return 2 + Gamma_Bits((distance >> 8) + 3) + 8 + Gamma_Bits(length - adjustment);
}

class Hash_Chains {
 public:
  Hash_Chains(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size), head_(std::size_t{1} << Hash_Bits, -1), prev_(size, -1) {}

  void Insert(std::size_t pos) {
    if (pos + 3 > size_) return;
    std::uint32_t h = Hash3(data_ + pos);
    prev_[pos] = head_[h];
    head_[h] = static_cast<std::int64_t>(pos);
  }

  // The longest earlier match at pos: its distance and length (0 when none).
  std::pair<std::size_t, std::size_t> Longest(std::size_t pos) const {
    std::size_t best_length = 0, best_distance = 0;
    if (pos + 3 > size_) return {0, 0};
    std::int64_t candidate = head_[Hash3(data_ + pos)];
    for (int depth = 0; candidate >= 0 && depth < Chain_Depth; ++depth) {
      auto from = static_cast<std::size_t>(candidate);
      if (pos - from > Window) break;
      std::size_t length = Match_Length(data_, pos, from, size_);
      if (length > best_length) {
        best_length = length;
        best_distance = pos - from;
      }
      candidate = prev_[from];
    }
    return {best_distance, best_length};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<std::int64_t> head_;
  std::vector<std::int64_t> prev_;
};

}  // namespace

std::vector<std::uint8_t> Encode_Block(const std::uint8_t* data, std::size_t size) {
  Block_Writer writer;
  Hash_Chains chains(data, size);
  bool literal_width_set = false;
  std::size_t last_distance = 1;
  std::size_t pos = 0;
  while (pos < size) {
    // Each choice is scored by the bits it saves over 9-bit literals.
    enum { Single, Repeat, Short, Long } kind = Single;
    std::size_t length = 1, distance = 0;
    long best_saving = 0;

    if (last_distance <= pos) {
      std::size_t rep = Match_Length(data, pos, pos - last_distance, size);
      if (rep >= 2) {
        long saving = 9 * static_cast<long>(rep) - (4 + Gamma_Bits(rep));
        if (saving > best_saving) best_saving = saving, kind = Repeat, length = rep;
      }
    }
    auto [d, l] = chains.Longest(pos);
    if (l >= 2) {
      if (int bits = Long_Match_Bits(d, l); bits > 0) {
        long saving = 9 * static_cast<long>(l) - bits;
        if (saving > best_saving) best_saving = saving, kind = Long, length = l, distance = d;
      }
      if (d <= 127) {
        std::size_t short_length = std::min<std::size_t>(l, 5);
        long saving = 9 * static_cast<long>(short_length) - 12;
        if (saving > best_saving) best_saving = saving, kind = Short, length = short_length, distance = d;
      }
    }
    if (best_saving <= 2) kind = Single, length = 1;

    switch (kind) {
      case Repeat: writer.Repeat_Match(length); break;
      case Short:
        writer.Short_Match(static_cast<unsigned>(distance), static_cast<unsigned>(length));
        last_distance = distance;
        break;
      case Long:
        writer.Long_Match(distance, length);
        last_distance = distance;
        break;
      case Single: {
        std::uint8_t value = data[pos];
        unsigned near = 0;
        for (unsigned back = 1; back <= 14 && back <= pos; ++back) {
          if (data[pos - back] == value) {
            near = back;
            break;
          }
        }
        if (value == 0) {
          writer.Zero_Byte();
        } else if (near != 0) {
          writer.Near_Copy(near);
        } else {
          if (!literal_width_set) writer.Literal_Width_8(), literal_width_set = true;
          writer.Literal(value);
        }
        break;
      }
    }
    for (std::size_t i = 0; i < length; ++i) chains.Insert(pos + i);
    pos += length;
  }
  writer.End();
  return writer.Finish(data, size);
}
