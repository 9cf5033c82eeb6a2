#include "block_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>

#include "resources/unpack_block.h"

// The format's costs are fixed bit counts, so the cheapest parse is a shortest path
// over the input's positions: every position relaxes the positions that one command
// can reach (a byte, a repeat of the last distance, a short or a long match) and the
// path is traced back from the end. The repeat command's price depends on the last
// distance, so each position keeps its cheapest paths for a few last distances.
// A match at least Nice_Length long is taken at once and the positions it covers are
// not searched, so long runs stay linear.

namespace {

constexpr int Max_Hash_Bits = 17;  // fewer for small inputs, whose tables would dwarf them
constexpr int Tree_Depth = 256;
constexpr std::size_t Window_Bits = 22;  // matches reach back 4 MiB
constexpr std::size_t Nice_Length = 1024;
constexpr std::size_t Dense_Length = 16;
constexpr std::size_t Other_Matches = 8;  // matches no longer than a nearer one, kept for their distances
constexpr std::size_t Segment_Length = std::size_t{1} << 20;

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

int Repeat_Bits(std::size_t length) { return 4 + Gamma_Bits(length); }

// A raw block of 256 bytes with its command and continuation bit (one that follows
// another costs 8 bits less; the parse does not count on that).
constexpr std::size_t Raw_Block_Length = 256;
constexpr int Raw_Block_Bits = 8 + 8 * Raw_Block_Length + 1;

// Within a segment, lengths fit 32 bits, and distances do as entries stay below 2^31 bytes.
struct Match {
  std::uint32_t Distance;
  std::uint32_t Length;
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
  void Find(std::size_t pos, std::size_t limit, std::vector<Match>& found, std::vector<Match>& others) {
    found.clear();
    others.clear();
    std::size_t best = 1;
    if (limit >= 2) {
      if (Position p = pair_[Pair(pos)]; p != None) {
        auto from = static_cast<std::size_t>(p);
        std::size_t length = Match_Length(data_ + pos, data_ + from, limit);
        if (length >= 2) {
          best = length;
          found.push_back({static_cast<std::uint32_t>(pos - from), static_cast<std::uint32_t>(best)});
        }
      }
    }
    Update(pos, limit, best, &found, &others);
  }

  void Skip(std::size_t pos, std::size_t limit) { Update(pos, limit, 1, nullptr, nullptr); }

 private:
  using Position = std::int32_t;  // entries stay below 2^31 bytes
  static constexpr Position None = -1;

  void Update(std::size_t pos, std::size_t limit, std::size_t best, std::vector<Match>* found,
              std::vector<Match>* others) {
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
          found->push_back({static_cast<std::uint32_t>(pos - from), static_cast<std::uint32_t>(full)});
        }
      } else if (others != nullptr && length >= 2 && others->size() < Other_Matches) {
        others->push_back({static_cast<std::uint32_t>(pos - from), static_cast<std::uint32_t>(length)});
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

enum class Step : std::uint8_t { Byte, Repeat, Match, Raw };

// One command of the parse; Distance is that of a match.
struct Command {
  Step Kind;
  std::uint32_t Length;
  std::uint32_t Distance;
};

// A way to reach a position: its cost and the last distance it leaves, and the step
// that made it, from a state of an earlier position. Within a segment, costs,
// positions and distances fit 32 bits.
struct State {
  std::uint32_t Cost;
  std::uint32_t Last_Distance;  // also the distance of a Match or Repeat step
  std::uint32_t From;           // position of the step's start, within the segment
  std::uint8_t From_State;
  Step Kind;
};

// The cheapest ways to reach a position, each with another last distance: a repeat
// of a distance that is not the cheapest path's can still pay off later.
constexpr int States_Per_Position = 4;

struct Node {
  State States[States_Per_Position];
  std::uint8_t Count = 0;

  // Keeps the way if it is cheaper than the one with the same last distance, or
  // than the dearest when all places are taken by other distances.
  void Offer(const State& way) {
    int dearest = 0;
    for (int i = 0; i < Count; ++i) {
      if (States[i].Last_Distance == way.Last_Distance) {
        if (way.Cost < States[i].Cost) States[i] = way;
        return;
      }
      if (States[i].Cost > States[dearest].Cost) dearest = i;
    }
    if (Count < States_Per_Position) {
      States[Count++] = way;
    } else if (way.Cost < States[dearest].Cost) {
      States[dearest] = way;
    }
  }

  int Cheapest() const {
    int best = 0;
    for (int i = 1; i < Count; ++i) {
      if (States[i].Cost < States[best].Cost) best = i;
    }
    return best;
  }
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
  Parser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The cheapest commands at the given index width, with a literal priced per
  // position, or at 9 bits when there are no prices. The matches of an input of one
  // segment are searched once and kept for another parse.
  std::vector<Command> Parse(int index_width, const std::vector<std::uint8_t>* literal_bits) {
    index_width_ = index_width;
    literal_bits_ = literal_bits;
    last_distance_ = 1;
    std::vector<Command> commands;
    const bool kept = searched_ && size_ <= Segment_Length;
    std::unique_ptr<Match_Finder> finder;
    if (!kept) finder = std::make_unique<Match_Finder>(data_, size_);
    for (std::size_t start = 0; start < size_; start += Segment_Length) {
      const std::size_t end = std::min(size_, start + Segment_Length);
      if (!kept) Search(*finder, start, end);
      Parse_Segment(start, end, commands);
    }
    searched_ = true;
    return commands;
  }

 private:
  // Records the matches of every position of the segment: first the nearest of each
  // length, then others for their distances. Inside a match of Nice_Length or more
  // the positions are not searched.
  void Search(Match_Finder& finder, std::size_t start, std::size_t end) {
    const std::size_t span = end - start;
    matches_.clear();
    first_.assign(span + 1, 0);
    others_.assign(span, 0);
    std::size_t skip_to = 0;
    for (std::size_t k = 0; k < span; ++k) {
      const std::size_t pos = start + k;
      first_[k] = static_cast<std::uint32_t>(matches_.size());
      if (k < skip_to) {
        finder.Skip(pos, end - pos);
        others_[k] = first_[k];
        continue;
      }
      finder.Find(pos, end - pos, found_, other_matches_);
      matches_.insert(matches_.end(), found_.begin(), found_.end());
      others_[k] = static_cast<std::uint32_t>(matches_.size());
      matches_.insert(matches_.end(), other_matches_.begin(), other_matches_.end());
      if (!found_.empty() && found_.back().Length >= Nice_Length) skip_to = k + found_.back().Length;
    }
    first_[span] = static_cast<std::uint32_t>(matches_.size());
  }

  void Relax(std::size_t from, int state, std::size_t length, int bits, Step kind, std::size_t last_distance) {
    nodes_[from + length].Offer({nodes_[from].States[state].Cost + static_cast<std::uint32_t>(bits),
                                 static_cast<std::uint32_t>(last_distance), static_cast<std::uint32_t>(from),
                                 static_cast<std::uint8_t>(state), kind});
  }

  // Relaxes the lengths lo..hi of one match or repeat whose cost grows with the gamma
  // code of length - adjustment. Every length up to Dense_Length; beyond it only the
  // longest of each gamma class and hi, as the positions between are reached by
  // their own matches, so a long match costs a few steps and not one per length.
  template <typename Cost>
  void Relax_Lengths(std::size_t k, int state, std::size_t lo, std::size_t hi, std::size_t adjustment, Step kind,
                     std::size_t distance, Cost bits) {
    std::size_t length = lo;
    for (; length <= hi && length <= Dense_Length; ++length) {
      if (int b = bits(length); b > 0) Relax(k, state, length, b, kind, distance);
    }
    if (length > hi) return;
    for (std::size_t last = 2 * std::bit_floor(length - adjustment) - 1 + adjustment; last < hi;
         last = 2 * (last - adjustment) + 1 + adjustment) {
      Relax(k, state, last, bits(last), kind, distance);
    }
    Relax(k, state, hi, bits(hi), kind, distance);
  }

  void Relax_Match(std::size_t k, int state, std::size_t lo, const Match& match) {
    const std::size_t distance = match.Distance;
    const std::uint32_t adjustment = Long_Match_Adjustment(distance);
    const int distance_bits = 2 + Gamma_Bits((distance >> index_width_) + 3) + index_width_;
    Relax_Lengths(k, state, lo, match.Length, adjustment, Step::Match, distance, [&](std::size_t length) {
      if (Is_Short_Match(distance, length)) return 12;
      return length >= 2 + adjustment ? distance_bits + Gamma_Bits(length - adjustment) : 0;
    });
  }

  void Parse_Segment(std::size_t start, std::size_t end, std::vector<Command>& commands) {
    const std::size_t span = end - start;
    nodes_.assign(span + 1, Node{});
    nodes_[0].Offer({0, static_cast<std::uint32_t>(last_distance_), 0, 0, Step::Byte});
    std::size_t skip_to = 0;  // positions below it, inside a taken long match, are not sources
    for (std::size_t k = 0; k < span; ++k) {
      if (k < skip_to) continue;
      const std::size_t pos = start + k;
      const std::size_t limit = end - pos;
      const int byte_bits = !Needs_Literal(data_, pos) ? 7 : literal_bits_ ? (*literal_bits_)[pos] : 9;
      const int cheapest = nodes_[k].Cheapest();
      std::size_t cheapest_rep = 0;  // the repeat length of the cheapest state
      for (int s = 0; s < nodes_[k].Count; ++s) {
        const std::size_t rep = nodes_[k].States[s].Last_Distance;
        Relax(k, s, 1, byte_bits, Step::Byte, rep);
        const std::size_t rep_length = rep <= pos ? Match_Length(data_ + pos, data_ + pos - rep, limit) : 0;
        if (rep_length >= 2) Relax_Lengths(k, s, 2, rep_length, 0, Step::Repeat, rep, Repeat_Bits);
        if (s == cheapest) cheapest_rep = rep_length;
      }

      // A new distance or a raw block costs the same from every state: only the
      // cheapest matters.
      if (limit >= Raw_Block_Length) {
        Relax(k, cheapest, Raw_Block_Length, Raw_Block_Bits, Step::Raw, nodes_[k].States[cheapest].Last_Distance);
      }
      std::size_t covered = 1;
      for (std::uint32_t i = first_[k]; i < others_[k]; ++i) {
        Relax_Match(k, cheapest, covered + 1, matches_[i]);
        covered = matches_[i].Length;
      }
      for (std::uint32_t i = others_[k]; i < first_[k + 1]; ++i) {
        Relax_Match(k, cheapest, matches_[i].Length, matches_[i]);
      }

      // A long match or repeat of the cheapest path is taken whole: the positions it
      // covers are not sources, so long runs stay linear.
      if (cheapest_rep >= Nice_Length && cheapest_rep + 1 >= covered) {
        skip_to = k + cheapest_rep;
      } else if (covered >= Nice_Length) {
        skip_to = k + covered;
      }
    }
    const std::size_t first = commands.size();
    int state = nodes_[span].Cheapest();
    last_distance_ = nodes_[span].States[state].Last_Distance;
    for (std::size_t k = span; k > 0;) {
      const State& way = nodes_[k].States[state];
      commands.push_back({way.Kind, static_cast<std::uint32_t>(k - way.From), way.Last_Distance});
      k = way.From;
      state = way.From_State;
    }
    std::reverse(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
  }

  const std::uint8_t* data_;
  std::size_t size_;
  int index_width_ = 8;
  const std::vector<std::uint8_t>* literal_bits_ = nullptr;
  bool searched_ = false;
  std::vector<Match> matches_;      // of every position of the segment, in order
  std::vector<std::uint32_t> first_;   // per position: its first match; one more at the end
  std::vector<std::uint32_t> others_;  // per position: its first other match
  std::vector<Match> found_;
  std::vector<Match> other_matches_;
  std::vector<Node> nodes_;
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

// The literal width of each literal of the commands, in order.
std::vector<int> Plan_Literals(const std::uint8_t* data, const std::vector<Command>& commands) {
  std::vector<std::uint8_t> literals;
  for (std::size_t pos = 0, i = 0; i < commands.size(); pos += commands[i].Length, ++i) {
    if (commands[i].Kind == Step::Byte && Needs_Literal(data, pos)) literals.push_back(data[pos]);
  }
  return Plan_Literal_Widths(literals);
}

// Per position, the bits of a literal there in the literal width that the commands'
// plan has in force: 8 in a 7-bit window that holds the byte, else 9.
std::vector<std::uint8_t> Literal_Prices(const std::uint8_t* data, std::size_t size,
                                         const std::vector<Command>& commands) {
  const std::vector<int> plan = Plan_Literals(data, commands);
  std::vector<std::uint8_t> prices(size);
  int state = plan.empty() ? Width_8_State : plan.front();
  std::size_t literal = 0;
  for (std::size_t pos = 0, i = 0; i < commands.size(); pos += commands[i].Length, ++i) {
    if (commands[i].Kind == Step::Byte && Needs_Literal(data, pos)) state = plan[literal++];
    for (std::size_t p = pos; p < pos + commands[i].Length; ++p) {
      const bool fits = state != Width_8_State && static_cast<std::uint8_t>(data[p] - state) < 128;
      prices[p] = fits ? 8 : 9;
    }
  }
  return prices;
}

std::vector<std::uint8_t> Emit(const std::uint8_t* data, std::size_t size,
                               const std::vector<Command>& commands, int index_width) {
  const std::vector<int> plan = Plan_Literals(data, commands);

  Block_Writer writer;
  if (index_width != 8) writer.Index_Width(index_width);
  int state = -1;
  std::size_t literal = 0;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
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
      case Step::Raw:
        // Blocks in a row share one command: each continuation bit announces the next.
        if (i == 0 || commands[i - 1].Kind != Step::Raw) writer.Raw_Blocks();
        writer.Raw_Block(data + pos, i + 1 < commands.size() && commands[i + 1].Kind == Step::Raw);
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
  Parser parser(data, size);
  const std::vector<Command> commands = parser.Parse(8, nullptr);
  std::vector<std::uint8_t> block = Emit(data, size, commands, 8);
  // Parse again with what the first parse shows: the index width that suits its
  // distances, and the literal windows that its literals call for.
  const int width = Best_Index_Width(commands);
  const std::vector<std::uint8_t> prices = Literal_Prices(data, size, commands);
  std::vector<std::uint8_t> other = Emit(data, size, parser.Parse(width, &prices), width);
  if (other.size() < block.size()) block = std::move(other);
  return block;
}
