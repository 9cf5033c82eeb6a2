/*
 * Checks the block encoder against the game's unpacker. A hand-built block must match fixed bytes,
 * and single codes (gamma numbers, long matches, literal windows, index widths) must give known
 * bit patterns and lengths. Encode_Block must round-trip varied inputs through Unpack_Block, with
 * size bounds for the easy cases. Block_Writer is driven one command at a time, and Finish, given
 * the text the commands stand for, returns the whole block. Stream_Bits reads the payload back as
 * '0'/'1' text so that bit strings can be compared.
 */
#include "block_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "resources/unpack_block.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream's bits as '0'/'1' text, for the first count bits.
std::string Stream_Bits(const Bytes& block, std::size_t count) {
  std::string bits;
  for (std::size_t i = 0; i < count; ++i) {
    // Payload bits follow the header in 32-bit little-endian words, read from the top bit down.
    // For example, bit 33 is bit 30 of the second word, at header + 4.
    std::size_t word = Packed_Block_Header_Size + i / 32 * 4;
    std::uint32_t value = static_cast<std::uint32_t>(block[word]) | block[word + 1] << 8 |
                          block[word + 2] << 16 | static_cast<std::uint32_t>(block[word + 3]) << 24;
    bits += (value >> (31 - i % 32) & 1u) ? '1' : '0';
  }
  return bits;
}

TEST(Block_Writer, ReproducesTheWorkedBlock) {
  const std::string text = "abcabcabc";
  Block_Writer writer;
  writer.Literal_Width_8();
  for (char c : std::string("abc")) writer.Literal(static_cast<std::uint8_t>(c));
  writer.Short_Match(3, 5);
  writer.Near_Copy(3);
  writer.End();
  // 67 is the sum of the commands' code lengths, End included.
  EXPECT_EQ(writer.Bit_Count(), 67u);
  Bytes block = writer.Finish(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(block, (Bytes{0x4A, 0x43, 0x09, 0x00, 0x00, 0x00, 0xE3, 0xEC, 0xEC, 0xE0, 0x56,
                          0x6C, 0xD8, 0x20, 0x00, 0x28, 0x0F, 0x30, 0x00, 0x00, 0x00, 0x00}));
}

TEST(Block_Writer, GammaAndMatchBits) {
  struct Case {
    std::uint64_t Value;
    const char* Bits;
  };
  // Each code is a run of pairs: a value bit, then 1 if another pair follows, with the number's
  // leading 1 left out. 5 is binary 101, so its bits 0 and 1 give "01" then "10", which is "0110".
  // Each doubling of the value adds two bits.
  for (const Case& c : std::vector<Case>{{2, "00"}, {3, "10"}, {4, "0100"}, {5, "0110"}, {6, "1100"},
                                         {7, "1110"}, {8, "010100"}, {9, "010110"}}) {
    Block_Writer writer;
    writer.Gamma(c.Value);
    std::string expected = c.Bits;
    EXPECT_EQ(Gamma_Bits(c.Value), static_cast<int>(expected.size())) << c.Value;
    // Only the first expected.size() bits are compared, so whatever Finish adds after the code
    // does not matter.
    EXPECT_EQ(Stream_Bits(writer.Finish(nullptr, 0), expected.size()), expected) << c.Value;
  }
  // Long match at 639 with 3 bytes: 01, gamma 5, low byte 127, gamma 3 - 1.
  Block_Writer writer;
  writer.Long_Match(639, 3);
  EXPECT_EQ(Stream_Bits(writer.Finish(nullptr, 0), 16), "01" "0110" "01111111" "00");
}

// The width and index-width commands, decoded by the game's decoder.
TEST(Block_Writer, LiteralWindowsAndIndexWidths) {
  Bytes expected;
  Block_Writer writer;
  // The 7-bit window starts at 200 and wraps past 255, so its 128 values run 200..255 and then
  // 0..71. The four literals below touch both ends and the wrap.
  writer.Literal_Width_7(200);
  for (int v : {200, 255, 0, 71}) writer.Literal(static_cast<std::uint8_t>(v)), expected.push_back(static_cast<std::uint8_t>(v));
  writer.Literal_Width_8();
  writer.Literal(100);
  expected.push_back(100);
  // These 5000 bytes give the long matches below real data 4321 bytes back; consecutive values
  // differ because of the step of 7 modulo 251.
  for (int i = 0; i < 5000; ++i) expected.push_back(static_cast<std::uint8_t>(i * 7 % 251));
  for (int i = 0; i < 5000; ++i) writer.Literal(expected[5 + static_cast<std::size_t>(i)]);
  for (int width : {12, 3, 20}) {
    writer.Index_Width(width);
    writer.Long_Match(4321, 9);
    // The expected copy is built byte by byte, as a decoder would, so each of the three rounds
    // appends 9 bytes taken from 4321 back.
    for (int i = 0; i < 9; ++i) expected.push_back(expected[expected.size() - 4321]);
  }
  writer.End();
  Bytes block = writer.Finish(expected.data(), expected.size());
  Bytes output(expected.size());
  EXPECT_EQ(Unpack_Block(block.data(), block.size(), output.data(), output.size()),
            static_cast<std::int32_t>(expected.size()));
  EXPECT_EQ(output, expected);
  EXPECT_EQ(Long_Match_Bits(4321, 9, 12), 2 + 4 + 12 + 6);  // gamma 4, 12 plain bits, gamma 9 - 1
  EXPECT_EQ(Long_Match_Bits(100, 5, 8), 0);  // too short for its adjustment
}

Bytes Random_Bytes(std::mt19937& rng, std::size_t size, unsigned alphabet) {
  Bytes bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(rng() % alphabet);
  return bytes;
}

// A bottom-up 24-bit picture: a magenta key area around a noisy textured shape.
Bytes Picture_Like(std::mt19937& rng, int width, int height) {
  Bytes bytes;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A pixel is shape when its squared distance from the centre is under width*height/6. For
      // 200x150 that is 5000, a radius of about 70 pixels.
      bool shape = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) < width * height / 6;
      std::uint8_t grey = static_cast<std::uint8_t>(90 + (x * 7 + y * 3) % 40 + rng() % 12);
      if (shape) {
        bytes.insert(bytes.end(), {grey, static_cast<std::uint8_t>(grey + 5), static_cast<std::uint8_t>(grey + 9)});
      } else {
        bytes.insert(bytes.end(), {0xFF, 0x00, 0xFF});
      }
    }
    // Each row is padded with zeros to a multiple of 4 bytes. A 201-pixel row of 603 bytes would
    // get 1 byte; the 200-pixel picture used below needs none.
    bytes.resize(bytes.size() + (4 - width * 3 % 4) % 4, 0);
  }
  return bytes;
}

TEST(Encode_Block, RoundTrips) {
  // A fixed seed makes every case the same from run to run.
  std::mt19937 rng(20240611);
  struct Case {
    std::string Name;
    Bytes Input;
  };
  std::vector<Case> cases;
  for (std::size_t size = 0; size <= 5; ++size) {
    cases.push_back({"tiny " + std::to_string(size), Random_Bytes(rng, size, 256)});
    cases.push_back({"tiny zeros " + std::to_string(size), Bytes(size, 0)});
  }
  cases.push_back({"random", Random_Bytes(rng, 100000, 256)});
  cases.push_back({"few symbols", Random_Bytes(rng, 100000, 3)});
  Bytes window = Random_Bytes(rng, 20000, 128);
  for (std::uint8_t& b : window) b = static_cast<std::uint8_t>(b + 100);
  cases.push_back({"literals of one 128-wide window", window});
  cases.push_back({"long run", Bytes(300000, 0xAB)});
  cases.push_back({"picture", Picture_Like(rng, 200, 150)});
  Bytes far = Random_Bytes(rng, 70000, 256);
  Bytes far_twice = far;
  far_twice.insert(far_twice.end(), far.begin(), far.end());
  cases.push_back({"repeat beyond 65,536", far_twice});

  for (const Case& c : cases) {
    Bytes block = Encode_Block(c.Input.data(), c.Input.size());
    // The unpacker's limit is the input size; the 16 extra zeroed bytes are dropped again before
    // the comparison.
    Bytes output(c.Input.size() + 16, 0);
    std::int32_t written = Unpack_Block(block.data(), block.size(), output.data(), c.Input.size());
    output.resize(c.Input.size());
    if (c.Input.empty()) {
      EXPECT_EQ(written, 0) << c.Name;  // an empty block writes nothing
    } else {
      EXPECT_EQ(written, static_cast<std::int32_t>(c.Input.size())) << c.Name;
    }
    EXPECT_EQ(output, c.Input) << c.Name;
    // Unpacked_Size must read the same length from the block alone, including 0 for the empty
    // inputs.
    EXPECT_EQ(Unpacked_Size(block.data(), block.size()), c.Input.size()) << c.Name;
    if (c.Name == "repeat beyond 65,536") {
      // The bound allows the first 70,000 random bytes at up to 9 bits each, plus about 200 bytes.
      // That leaves no room for the second copy to be stored as literals.
      EXPECT_LT(block.size(), 70000 * 9 / 8 + 200) << "the second copy should be one far match";
    }
    if (c.Name == "random") {
      // Incompressible data may grow by less than 0.5%, which is 500 bytes for 100,000.
      EXPECT_LT(block.size(), c.Input.size() + c.Input.size() / 200) << "raw blocks should carry it";
    }
    if (c.Name == "literals of one 128-wide window") {
      EXPECT_LT(block.size(), 20000u + 100u) << "literals should cost 8 bits";
    }
    if (c.Name == "long run") {
      EXPECT_LT(block.size(), 40u);
    }
  }
}

}  // namespace
