/*
 * Tests Unpack_Block, Unpacked_Size and Block_Check_Word on blocks built with Bit_Stream, where
 * Block(size, check) adds the header. Decode writes into a zero-filled buffer of the given
 * capacity followed by 32 guard bytes of 0xEE. The result is the number of bytes written, or 0 on
 * failure. The tests cover the check word, every command, the distance limits where the long-match
 * length changes, and damaged streams, which must fail without writing past the capacity.
 */
#include "resources/unpack_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bit_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

const Bytes Worked_Block = {0x4A, 0x43, 0x09, 0x00, 0x00, 0x00, 0xE3, 0xEC, 0xEC, 0xE0, 0x56,
                            0x6C, 0xD8, 0x20, 0x00, 0x28, 0x0F, 0x30, 0x00, 0x00, 0x00, 0x00};

// Decodes into a zero-filled output of capacity bytes followed by a guard area that
// must stay untouched.
struct Decoded {
  // What Unpack_Block returned: the byte count, or 0.
  std::int32_t Result;
  // Only the first capacity bytes; the guard is cut off after being checked.
  Bytes Output;
  bool Guard_Intact;
};

Decoded Decode(const Bytes& block, std::size_t capacity) {
  // Every byte at or past the capacity starts as 0xEE; any write there clears Guard_Intact.
  Bytes buffer(capacity + 32, 0);
  for (std::size_t i = capacity; i < buffer.size(); ++i) buffer[i] = 0xEE;
  std::int32_t result = Unpack_Block(block.data(), block.size(), buffer.data(), capacity);
  bool guard = true;
  for (std::size_t i = capacity; i < buffer.size(); ++i) guard = guard && buffer[i] == 0xEE;
  buffer.resize(capacity);
  return {result, buffer, guard};
}

// A linear congruential generator with a fixed seed, taking bits 16 to 23 of each state. Every run
// gets the same bytes to fill raw blocks and match windows.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  std::uint32_t x = 12345;
  for (std::uint8_t& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  return bytes;
}

// Texts shorter than 4 bytes check to 0. A 5-byte text's value changes with its last byte.
TEST(Check_Word, Values) {
  struct Case {
    std::string Text;
    std::uint32_t Expected;
  };
  for (const Case& c : std::vector<Case>{{"abcd", 0xACA5A6A2u},
                                         {"abcde", 0xD8C2CCC1u},
                                         {"abcabcabc", 0xE0ECECE3u},
                                         {"abc", 0},
                                         {"", 0}}) {
    EXPECT_EQ(Block_Check_Word(c.Text.data(), c.Text.size()), c.Expected) << c.Text;
  }
  // The overlapping last word makes the last byte count on its own.
  EXPECT_NE(Block_Check_Word("abcde", 5), Block_Check_Word("abcdf", 5));
}

// Unpacked_Size reads the 9 from the header alone, without decoding.
TEST(Unpack_Block, WorkedBlock) {
  Decoded d = Decode(Worked_Block, 9);
  EXPECT_EQ(d.Result, 9);
  EXPECT_EQ(d.Output, Text("abcabcabc"));
  EXPECT_EQ(Unpacked_Size(Worked_Block.data(), Worked_Block.size()), 9u);
}

// Only header byte 1 changes. Decoding must return 0 before writing, so the 0x55 fill survives,
// and Unpacked_Size returns 0 as well.
TEST(Unpack_Block, WrongMagicLeavesOutputUntouched) {
  for (Bytes block : {Worked_Block, Bit_Stream().Width_8().Literal(1).End().Block(1, 0)}) {
    block[1] = 'X';
    Bytes output(16, 0x55);
    EXPECT_EQ(Unpack_Block(block.data(), block.size(), output.data(), output.size()), 0);
    EXPECT_EQ(output, Bytes(16, 0x55));
    EXPECT_EQ(Unpacked_Size(block.data(), block.size()), 0u);
  }
}

TEST(Unpack_Block, CheckWord) {
  Bit_Stream abcde = Bit_Stream().Width_8();
  for (char c : std::string("abcde")) abcde.Literal(static_cast<std::uint8_t>(c));
  abcde.End();
  // 0 means no check, whatever the size field says.
  EXPECT_EQ(Decode(abcde.Block(5, 0), 5).Result, 5);
  EXPECT_EQ(Decode(abcde.Block(1000, 0), 5).Result, 5);
  EXPECT_EQ(Decode(abcde.Block(5, 0xD8C2CCC1u), 5).Result, 5);
  EXPECT_EQ(Decode(abcde.Block(5, 0xD8C2CCC2u), 5).Result, 0);
  // The check covers the size field's range, not the bytes written.
  EXPECT_EQ(Decode(abcde.Block(4, 0xACA5A6A2u), 5).Result, 5);
  // Sizes 1 to 3 check to 0, so a non-zero check word never matches.
  for (std::uint32_t size : {1u, 2u, 3u}) EXPECT_EQ(Decode(abcde.Block(size, 1), 5).Result, 0);
}

// Every command of the table, decoded from hand-made streams.
TEST(Unpack_Block, Commands) {
  struct Case {
    const char* Name;
    Bit_Stream Stream;
    Bytes Expected;
  };
  Bit_Stream ten_to_23 = Bit_Stream().Width_8();
  Bytes ten_to_23_bytes;
  // Fourteen literals 10 to 23, so the byte 14 back is 10. The copies from distances 14 and 1 then
  // append 10, 10.
  for (std::uint8_t v = 10; v <= 23; ++v) ten_to_23.Literal(v), ten_to_23_bytes.push_back(v);
  Bytes near_expected = ten_to_23_bytes;
  near_expected.insert(near_expected.end(), {10, 10});
  Bytes abc_100;
  // "abc" followed by 100 bytes copied from distance 3, 103 bytes in all. The copy reads bytes it
  // has just written.
  for (int i = 0; i < 100 + 3; ++i) abc_100.push_back(static_cast<std::uint8_t>('a' + i % 3));
  Bytes alphabet_20 = Text("abcdefghijklmnopqrst");
  Bit_Stream alphabet = Bit_Stream().Width_8();
  for (std::uint8_t c : alphabet_20) alphabet.Literal(c);
  Bytes width_4_expected = alphabet_20;
  // The twenty letters, then six bytes taken from index 2 onward ("cdefgh").
  for (int i = 0; i < 6; ++i) width_4_expected.push_back(alphabet_20[2 + i]);
  Bytes raw = Pattern(512);
  // The 512 raw bytes unchanged, then the 'z' decoded after the width command.
  Bytes raw_expected = raw;
  raw_expected.push_back('z');

  const std::vector<Case> cases = {
      {"literal, width 8", Bit_Stream().Width_8().Literal(0x61).Literal(0xFF).End(), {0x61, 0xFF}},
      {"literal, width 7 with base 200",
       Bit_Stream().Bits("001 0000 0 0").Put(200, 8).Bits("1").Put(55, 7).Bits("1").Put(127, 7).End(),
       {255, 71}},
      {"zero byte whatever the base",
       Bit_Stream().Bits("001 0000 0 0").Put(200, 8).Bits("001 0001").End(), {0}},
      {"one byte from distance 14 and 1", Bit_Stream(ten_to_23).Bits("001 1111 001 0010").End(),
       near_expected},
      {"000: 2..5 bytes from a short distance",
       Bit_Stream().Width_8().Literal(0x41).Bits("000 0000001 11").End(), Bytes(6, 0x41)},
      {"000: shortest copy", Bit_Stream().Width_8().Literal('a').Literal('b').Bits("000 0000010 00").End(),
       Text("abab")},
      {"repeat at the start uses distance 1", Bit_Stream().Width_8().Literal('x').Bits("01 00").Gamma(3).End(),
       Text("xxxx")},
      {"repeat after 000 keeps its distance, not the 001 copy's",
       Bit_Stream()
           .Width_8()
           .Literal('a').Literal('b').Literal('c').Literal('d').Literal('e').Literal('f').Literal('g')
           .Bits("000 0000111 00")  // "ab" from 7
           .Bits("001 0101")        // "f" from 4
           .Bits("01 00").Gamma(2)  // "de" from 7
           .End(),
       Text("abcdefgabfde")},
      {"long match longer than its distance",
       Bit_Stream().Width_8().Literal('a').Literal('b').Literal('c').Bits("01").Gamma(3).Put(3, 8).Gamma(96).End(),
       abc_100},
      {"index width 4", Bit_Stream(alphabet).Bits("000 0000000 01").Put(4, 4).Bits("01").Gamma(4).Put(2, 4).Gamma(2).End(),
       width_4_expected},
      {"index width 31 through the 6-bit field",
       Bit_Stream().Width_8().Literal('a').Literal('b').Bits("000 0000000 11").Put(31, 6)
           .Bits("01").Gamma(3).Put(2, 31).Gamma(2).End(),
       Text("abababab")},
      {"raw blocks, then a literal", Bit_Stream().Raw(raw).Width_8().Literal('z').End(), raw_expected},
      // 64 bits: the end command fills the last word, and the reader's look-ahead
      // past it is no truncation.
      {"end command in the last bits of the block",
       Bit_Stream().Width_8().Literal(1).Literal(2).Literal(3).Literal(4).Bits("001 0001").End(), {1, 2, 3, 4, 0}},
  };
  for (const Case& c : cases) {
    Decoded d = Decode(c.Stream.Block(0, 0), c.Expected.size());
    EXPECT_EQ(d.Result, static_cast<std::int32_t>(c.Expected.size())) << c.Name;
    EXPECT_EQ(d.Output, c.Expected) << c.Name;
  }
}

// A long match with a new distance adds an adjustment to its gamma length, by distance.
TEST(Unpack_Block, LongMatchAdjustmentBoundaries) {
  struct Case {
    std::uint32_t Distance;
    std::size_t Copied;  // for the gamma length 2
  };
  for (const Case& c : std::vector<Case>{{127, 6}, {128, 2}, {638, 2}, {639, 3}, {14334, 3},
                                         {14335, 4}, {65535, 4}, {65536, 5}, {70000, 5}}) {
    // The prefix is the next multiple of 256 above the distance: for distance 638, (2 + 1) × 256 =
    // 768 bytes. The match therefore reaches back inside written data.
    Bytes prefix = Pattern((c.Distance / 256 + 1) * 256);
    // The distance is sent as a gamma code of its high part plus 3, followed by its low byte. For
    // 639 that is gamma 5, then 127.
    Bit_Stream stream = Bit_Stream().Raw(prefix).Bits("01").Gamma((c.Distance >> 8) + 3).Put(c.Distance & 255, 8).Gamma(2).End();
    Bytes expected = prefix;
    for (std::size_t i = 0; i < c.Copied; ++i) expected.push_back(expected[expected.size() - c.Distance]);
    // Eight spare bytes past the expected end must stay zero, so a copy of more bytes than the
    // case allows shows up in Output as well as in Result.
    Decoded d = Decode(stream.Block(0, 0), expected.size() + 8);
    expected.resize(expected.size() + 8, 0);
    EXPECT_EQ(d.Result, static_cast<std::int32_t>(prefix.size() + c.Copied)) << c.Distance;
    EXPECT_EQ(d.Output, expected) << c.Distance;
  }
}

// Damaged streams give 0 and never touch memory outside the output's capacity.
TEST(Unpack_Block, DamagedStreams) {
  struct Case {
    const char* Name;
    Bytes Block;
    std::size_t Capacity;
  };
  Bit_Stream one_literal = Bit_Stream().Width_8().Literal('a');
  // The 288 bits end at a word boundary, so the decoder runs out of input rather than meeting a
  // partial word.
  Bit_Stream no_end = Bit_Stream().Width_8();  // 9 + 31 x 9 bits: exactly 9 words, no end command
  for (int i = 0; i < 31; ++i) no_end.Literal('q');
  Bit_Stream gamma_overflow = Bit_Stream(one_literal).Bits("01");
  // Forty "11" pairs keep the gamma distance going until it no longer fits.
  for (int i = 0; i < 40; ++i) gamma_overflow.Bits("11");
  Bit_Stream length_overflow = Bit_Stream(one_literal).Bits("01").Gamma(2);
  for (int i = 0; i < 40; ++i) length_overflow.Bits("01");
  Bytes truncated = Worked_Block;
  // Eighteen bytes ends on a word boundary after the header; twenty (ragged) ends inside a word.
  truncated.resize(18);
  Bytes ragged = Worked_Block;
  ragged.resize(20);
  // The header claims a size of 16 over four written bytes, larger than the 9-byte capacity it is
  // decoded into.
  Bytes abcd = Bit_Stream().Width_8().Literal('a').Literal('b').Literal('c').Literal('d').End().Block(16, 1);

  const std::vector<Case> cases = {
      {"shorter than the header", Bytes(Worked_Block.begin(), Worked_Block.begin() + 9), 9},
      {"stream cut inside a word", ragged, 9},
      {"stream cut at a word", truncated, 9},
      {"no end command", no_end.Block(0, 0), 64},
      {"nothing written", Bit_Stream().End().Block(0, 0), 8},
      {"literal before the width command", Bit_Stream().Literal('a').End().Block(0, 0), 8},
      {"distance 0", Bit_Stream(one_literal).Bits("01").Gamma(3).Put(0, 8).Gamma(2).End().Block(0, 0), 64},
      {"distance beyond the bytes written", Bit_Stream(one_literal).Bits("000 0000010 00").End().Block(0, 0), 64},
      {"repeat before any byte", Bit_Stream().Bits("01 00 00").End().Block(0, 0), 64},
      {"one byte from beyond the start", Bit_Stream(one_literal).Bits("001 0011").End().Block(0, 0), 64},
      {"index width 0", Bit_Stream(one_literal).Bits("000 0000000 01").Put(0, 4).End().Block(0, 0), 64},
      {"index width 32", Bit_Stream(one_literal).Bits("000 0000000 11").Put(32, 6).End().Block(0, 0), 64},
      {"index width 63", Bit_Stream(one_literal).Bits("000 0000000 11").Put(63, 6).End().Block(0, 0), 64},
      {"gamma distance overflows", gamma_overflow.End().Block(0, 0), 64},
      {"gamma length overflows", length_overflow.End().Block(0, 0), 64},
      {"copy beyond the capacity", Bit_Stream(one_literal).Bits("01 00").Gamma(10).End().Block(0, 0), 5},
      {"literal beyond the capacity", Bit_Stream(one_literal).Literal('b').End().Block(0, 0), 1},
      {"zero byte beyond the capacity", Bit_Stream(one_literal).Bits("001 0001").End().Block(0, 0), 1},
      {"raw block beyond the capacity", Bit_Stream().Raw(Pattern(256)).End().Block(0, 0), 255},
      {"check range larger than the output", abcd, 9},
  };
  for (const Case& c : cases) {
    Decoded d = Decode(c.Block, c.Capacity);
    EXPECT_EQ(d.Result, 0) << c.Name;
    EXPECT_TRUE(d.Guard_Intact) << c.Name;
  }
  Bytes output(9);
  // A null input or a null output fails at once with 0, and Unpacked_Size of a null block gives 0.
  EXPECT_EQ(Unpack_Block(nullptr, 22, output.data(), output.size()), 0);
  EXPECT_EQ(Unpack_Block(Worked_Block.data(), Worked_Block.size(), nullptr, 9), 0);
  EXPECT_EQ(Unpacked_Size(nullptr, 22), 0u);
}

}  // namespace
