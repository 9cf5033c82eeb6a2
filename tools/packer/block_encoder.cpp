#include "block_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "resources/unpack_block.h"

// The format's costs are fixed bit counts, so the cheapest parse is a shortest path
// over the input's positions: every position relaxes the positions that one command
// can reach (a byte, a repeat of the last distance, a short or a long match) and the
// path is traced back from the end. Each position keeps the last distance of its own
// best path, which prices the repeat command. A match at least Nice_Length long is
// taken at once and the positions it covers are not searched, so long runs stay linear.

namespace {

constexpr int Max_Hash_Bits = 17;  // fewer for small inputs, whose tables would dwarf them
constexpr int Tree_Depth = 256;
constexpr std::size_t Window_Bits = 22;  // matches reach back 4 MiB
constexpr std::size_t Nice_Length = 192;
constexpr std::size_t Segment_Length = std::size_t{1} << 20;
constexpr std::uint32_t Unreached = std::numeric_limits<std::uint32_t>::max();

std::size_t Match_Length(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t n = 0;
  while (n + 8 <= limit) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
    n += 8;
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

// Bits of a new-distance match: the 12-bit "000" form where it fits, else a long match.
bool Is_Short_Match(std::size_t distance, std::size_t length) { return distance <= 127 && length <= 5; }

int Match_Bits(std::size_t distance, std::size_t length, int index_width) {
  if (Is_Short_Match(distance, length)) return 12;
  return Long_Match_Bits(distance, length, index_width);
}

int Repeat_Bits(std::size_t length) { return 4 + Gamma_Bits(length); }

struct Match {
  std::size_t Distance;
  std::size_t Length;
};

// A binary tree of the earlier positions of each 3-byte hash, ordered by the bytes
// that follow them (the links live in a ring the size of the window), and the
// latest position of every 2-byte pair for the shortest matches. Searching a
// position also inserts it, so every position is either searched or skipped, in order.
class Match_Finder {
 public:
  Match_Finder(const std::uint8_t* data, std::size_t size)
      : data_(data),
        hash_bits_(std::clamp(static_cast<int>(std::bit_width(size)) + 1, 8, Max_Hash_Bits)),
        pair_bits_(std::min(hash_bits_, 16)),
        head_(std::size_t{1} << hash_bits_, None),
        pair_(std::size_t{1} << pair_bits_, None),
        ring_mask_(std::bit_ceil(std::max<std::size_t>(std::min(size, std::size_t{1} << Window_Bits), 2)) - 1),
        links_(2 * (ring_mask_ + 1), None) {}

  // Matches at pos of growing length, each the nearest one of its length found;
  // none longer than limit.
  void Find(std::size_t pos, std::size_t limit, std::vector<Match>& found) {
    found.clear();
    std::size_t best = 1;
    if (limit >= 2) {
      if (Position p = pair_[Pair(pos)]; p != None) {
        auto from = static_cast<std::size_t>(p);
        std::size_t length = Match_Length(data_ + pos, data_ + from, limit);
        if (length >= 2) {
          best = length;
          found.push_back({pos - from, best});
        }
      }
    }
    Update(pos, limit, best, &found);
  }

  void Skip(std::size_t pos, std::size_t limit) { Update(pos, limit, 1, nullptr); }

 private:
  using Position = std::int32_t;  // entries stay below 2^31 bytes
  static constexpr Position None = -1;

  void Update(std::size_t pos, std::size_t limit, std::size_t best, std::vector<Match>* found) {
    if (limit >= 2) pair_[Pair(pos)] = static_cast<Position>(pos);
    if (limit < 3) return;
    const std::size_t tree_limit = std::min(limit, Nice_Length);
    std::uint32_t h = Hash(pos);
    Position candidate = head_[h];
    head_[h] = static_cast<Position>(pos);
    // Smaller and larger subtrees of pos, filled in as the walk goes down.
    Position* smaller = &links_[2 * (pos & ring_mask_)];
    Position* larger = smaller + 1;
    std::size_t smaller_length = 0, larger_length = 0;
    for (int depth = 0;; ++depth) {
      if (candidate == None || depth >= Tree_Depth || pos - static_cast<std::size_t>(candidate) > ring_mask_) {
        *smaller = *larger = None;
        return;
      }
      auto from = static_cast<std::size_t>(candidate);
      Position* pair = &links_[2 * (from & ring_mask_)];
      std::size_t length = std::min(smaller_length, larger_length);
      length += Match_Length(data_ + pos + length, data_ + from + length, tree_limit - length);
      if (length > best) {
        best = length;
        if (found != nullptr) {
          // The tree compares no further than tree_limit; the match may go on.
          std::size_t full = length == tree_limit ? length + Match_Length(data_ + pos + length, data_ + from + length,
                                                                          limit - length)
                                                  : length;
          found->push_back({pos - from, full});
        }
      }
      if (length == tree_limit) {
        // Equal as far as the tree looks: pos takes the candidate's place.
        *smaller = pair[0];
        *larger = pair[1];
        return;
      }
      if (data_[from + length] < data_[pos + length]) {
        *smaller = candidate;
        smaller = pair + 1;
        candidate = *smaller;
        smaller_length = length;
      } else {
        *larger = candidate;
        larger = pair;
        candidate = *larger;
        larger_length = length;
      }
    }
  }

  // A pair table smaller than 2^16 entries hashes its pairs; the lengths are checked anyway.
  std::uint32_t Pair(std::size_t pos) const {
    std::uint32_t v = static_cast<std::uint32_t>(data_[pos]) | static_cast<std::uint32_t>(data_[pos + 1]) << 8;
    return pair_bits_ == 16 ? v : (v * 2654435761u) >> (32 - pair_bits_);
  }
  std::uint32_t Hash(std::size_t pos) const {
    std::uint32_t v = static_cast<std::uint32_t>(data_[pos]) | static_cast<std::uint32_t>(data_[pos + 1]) << 8 |
                      static_cast<std::uint32_t>(data_[pos + 2]) << 16;
    return (v * 2654435761u) >> (32 - hash_bits_);
  }

  const std::uint8_t* data_;
  int hash_bits_;
  int pair_bits_;
  std::vector<Position> head_;
  std::vector<Position> pair_;
  std::size_t ring_mask_;
  std::vector<Position> links_;  // per ring slot: the smaller, then the larger subtree
};

enum class Step : std::uint8_t { Byte, Repeat, Match };

// One command of the parse; Distance is that of a match.
struct Command {
  Step Kind;
  std::uint32_t Length;
  std::uint32_t Distance;
};

// Within a segment, costs, lengths and distances fit 32 bits.
struct Node {
  std::uint32_t Cost;
  std::uint32_t Last_Distance;  // after the best path to this position
  std::uint32_t Length;         // of the step that reaches it
  std::uint32_t Distance;
  Step Kind;
};

unsigned Near_Distance(const std::uint8_t* data, std::size_t pos) {
  for (unsigned back = 1; back <= 14 && back <= pos; ++back) {
    if (data[pos - back] == data[pos]) return back;
  }
  return 0;
}

// A literal is the one single-byte command that is not a zero or a near copy.
bool Needs_Literal(const std::uint8_t* data, std::size_t pos) {
  return data[pos] != 0 && Near_Distance(data, pos) == 0;
}

class Parser {
 public:
  Parser(const std::uint8_t* data, std::size_t size, int index_width)
      : data_(data), size_(size), index_width_(index_width), finder_(data, size) {}

  std::vector<Command> Parse() {
    for (std::size_t start = 0; start < size_; start += Segment_Length) {
      Parse_Segment(start, std::min(size_, start + Segment_Length));
    }
    return std::move(commands_);
  }

 private:
  void Relax(std::size_t from, std::size_t length, int bits, Step kind, std::size_t distance,
             std::size_t last_distance) {
    Node& node = nodes_[from + length];
    std::uint32_t cost = nodes_[from].Cost + static_cast<std::uint32_t>(bits);
    if (cost < node.Cost) {
      node = {cost, static_cast<std::uint32_t>(last_distance), static_cast<std::uint32_t>(length),
              static_cast<std::uint32_t>(distance), kind};
    }
  }

  void Parse_Segment(std::size_t start, std::size_t end) {
    const std::size_t span = end - start;
    nodes_.assign(span + 1, Node{Unreached, 0, 0, 0, Step::Byte});
    nodes_[0].Cost = 0;
    nodes_[0].Last_Distance = static_cast<std::uint32_t>(last_distance_);
    std::size_t skip_to = 0;  // positions below it, inside a taken long match, are not sources
    for (std::size_t k = 0; k < span; ++k) {
      const std::size_t pos = start + k;
      if (k < skip_to) {
        finder_.Skip(pos, end - pos);
        continue;
      }
      const std::size_t limit = end - pos;
      const std::size_t rep = nodes_[k].Last_Distance;
      Relax(k, 1, Needs_Literal(data_, pos) ? 9 : 7, Step::Byte, 0, rep);

      std::size_t rep_length = rep <= pos ? Match_Length(data_ + pos, data_ + pos - rep, limit) : 0;
      for (std::size_t length = 2; length <= std::min(rep_length, Nice_Length); ++length) {
        Relax(k, length, Repeat_Bits(length), Step::Repeat, rep, rep);
      }

      finder_.Find(pos, limit, found_);
      std::size_t covered = 1;
      for (const Match& match : found_) {
        for (std::size_t length = covered + 1; length <= std::min(match.Length, Nice_Length); ++length) {
          if (int bits = Match_Bits(match.Distance, length, index_width_); bits > 0) {
            Relax(k, length, bits, Step::Match, match.Distance, match.Distance);
          }
        }
        covered = match.Length;
      }

      // A long match or repeat is taken whole.
      const Match longest = found_.empty() ? Match{0, 0} : found_.back();
      if (rep_length >= Nice_Length && rep_length + 1 >= longest.Length) {
        Relax(k, rep_length, Repeat_Bits(rep_length), Step::Repeat, rep, rep);
        skip_to = k + rep_length;
      } else if (longest.Length >= Nice_Length) {
        Relax(k, longest.Length, Match_Bits(longest.Distance, longest.Length, index_width_), Step::Match,
              longest.Distance, longest.Distance);
        skip_to = k + longest.Length;
      }
    }
    const std::size_t first = commands_.size();
    for (std::size_t k = span; k > 0; k -= nodes_[k].Length) {
      commands_.push_back({nodes_[k].Kind, nodes_[k].Length, nodes_[k].Distance});
    }
    std::reverse(commands_.begin() + static_cast<std::ptrdiff_t>(first), commands_.end());
    last_distance_ = nodes_[span].Last_Distance;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  int index_width_;
  Match_Finder finder_;
  std::vector<Node> nodes_;
  std::vector<Match> found_;
  std::vector<Command> commands_;
  std::size_t last_distance_ = 1;
};

// The index width that makes the parse's long matches cheapest, counting the
// command that sets it when it is not the starting 8.
int Best_Index_Width(const std::vector<Command>& commands) {
  std::uint64_t best_bits = std::numeric_limits<std::uint64_t>::max();
  int best = 8;
  for (int width = 1; width <= 24; ++width) {
    std::uint64_t bits = width == 8 ? 0 : 17;
    for (const Command& c : commands) {
      if (c.Kind == Step::Match && !Is_Short_Match(c.Distance, c.Length)) {
        bits += static_cast<std::uint64_t>(Gamma_Bits((std::uint64_t{c.Distance} >> width) + 3) + width);
      }
    }
    if (bits < best_bits) best_bits = bits, best = width;
  }
  return best;
}

constexpr int Width_8_State = 256;  // the other states are the bases of width 7

// For each literal value in turn, the literal width to write it in: Width_8_State,
// or the base of a 7-bit window that holds it. A shortest path over the 257 states,
// where a literal costs 9 or 8 bits and a change of state 9 or 17; it restarts every
// Chunk literals to bound its memory.
std::vector<int> Plan_Literal_Widths(const std::vector<std::uint8_t>& values) {
  constexpr std::size_t Chunk = 1 << 16;
  constexpr std::uint32_t Never = std::numeric_limits<std::uint32_t>::max() / 2;
  std::vector<int> plan(values.size());
  std::vector<std::uint8_t> changed;  // per literal and state: entered the state before it
  std::vector<int> cheapest_before;   // per literal: the cheapest state after the one before
  int carried = -1;                   // the state at the end of the previous chunk
  for (std::size_t first = 0; first < values.size(); first += Chunk) {
    const std::size_t count = std::min(Chunk, values.size() - first);
    changed.assign(count * 257, 0);
    cheapest_before.assign(count, 0);
    std::uint32_t cost[257];
    for (int s = 0; s <= 256; ++s) cost[s] = s == carried ? 0 : Never;
    std::uint32_t cheapest = 0;
    int cheapest_state = carried;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t v = values[first + i];
      cheapest_before[i] = cheapest_state;
      std::uint32_t next_cheapest = Never;
      int next_state = Width_8_State;
      for (int s = 0; s <= 256; ++s) {
        const bool fits = s == Width_8_State || static_cast<std::uint8_t>(v - s) < 128;
        std::uint32_t entered = cheapest + (s == Width_8_State ? 9 : 17);
        std::uint32_t c = cost[s];
        if (entered < c) {
          c = entered;
          changed[i * 257 + static_cast<std::size_t>(s)] = 1;
        }
        c = fits ? c + (s == Width_8_State ? 9 : 8) : Never;
        cost[s] = c;
        if (c < next_cheapest) next_cheapest = c, next_state = s;
      }
      cheapest = next_cheapest;
      cheapest_state = next_state;
    }
    int s = cheapest_state;
    for (std::size_t i = count; i-- > 0;) {
      plan[first + i] = s;
      if (changed[i * 257 + static_cast<std::size_t>(s)]) s = cheapest_before[i];
    }
    carried = cheapest_state;
  }
  return plan;
}

std::vector<std::uint8_t> Emit(const std::uint8_t* data, std::size_t size,
                               const std::vector<Command>& commands, int index_width) {
  std::vector<std::uint8_t> literals;
  for (std::size_t pos = 0, i = 0; i < commands.size(); pos += commands[i].Length, ++i) {
    if (commands[i].Kind == Step::Byte && Needs_Literal(data, pos)) literals.push_back(data[pos]);
  }
  const std::vector<int> plan = Plan_Literal_Widths(literals);

  Block_Writer writer;
  if (index_width != 8) writer.Index_Width(index_width);
  int state = -1;
  std::size_t literal = 0;
  std::size_t pos = 0;
  for (const Command& c : commands) {
    switch (c.Kind) {
      case Step::Byte:
        if (data[pos] == 0) {
          writer.Zero_Byte();
        } else if (unsigned near = Near_Distance(data, pos); near != 0) {
          writer.Near_Copy(near);
        } else {
          if (plan[literal] != state) {
            state = plan[literal];
            if (state == Width_8_State) {
              writer.Literal_Width_8();
            } else {
              writer.Literal_Width_7(static_cast<std::uint8_t>(state));
            }
          }
          ++literal;
          writer.Literal(data[pos]);
        }
        break;
      case Step::Repeat:
        writer.Repeat_Match(c.Length);
        break;
      case Step::Match:
        if (Is_Short_Match(c.Distance, c.Length)) {
          writer.Short_Match(c.Distance, c.Length);
        } else {
          writer.Long_Match(c.Distance, c.Length);
        }
        break;
    }
    pos += c.Length;
  }
  writer.End();
  return writer.Finish(data, size);
}

}  // namespace

std::vector<std::uint8_t> Encode_Block(const std::uint8_t* data, std::size_t size) {
  std::vector<Command> commands = Parser(data, size, 8).Parse();
  std::vector<std::uint8_t> block = Emit(data, size, commands, 8);
  // Distances may be cheaper with more or fewer plain bits: parse again for them.
  if (int width = Best_Index_Width(commands); width != 8) {
    std::vector<std::uint8_t> other = Emit(data, size, Parser(data, size, width).Parse(), width);
    if (other.size() < block.size()) block = std::move(other);
  }
  return block;
}
