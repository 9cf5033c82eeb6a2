// The generator's writers and sounds, and the generator program's output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "image.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "resources/catalogue.h"
#include "wav_writer.h"

namespace fs = std::filesystem;

namespace {

// Reads four bytes as a little-endian value. The top byte is cast before the shift by 24, so a
// byte of 0x80 or more cannot land in the sign bit of int. For example, bytes 36 00 00 00 give 54.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// Reads two bytes as a little-endian value.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Header offsets checked below: 2 file size, 10 pixel-data offset, 14 info-header size, 18 width,
// 22 height, 28 bits per pixel, 30 compression. The 54 is a 14-byte file header plus a 40-byte
// info header.
TEST(Bmp_Writer, BottomUpRowsPaddedToFourBytes) {
  // Three pixels a row: 9 bytes, padded to 12.
  Image image(3, 2);
  const std::uint32_t colours[2][3] = {{0x102030, 0x405060, 0x708090}, {0xA0B0C0, 0xD0E0F0, 0x010203}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.Set(x, y, colours[y][x]);
  const auto bmp = Encode_Bmp(image);
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), 3u);
  EXPECT_EQ(U32(bmp, 22), 2u) << "positive height: bottom-up";
  EXPECT_EQ(U16(bmp, 28), 24);
  EXPECT_EQ(U32(bmp, 30), 0u) << "BI_RGB";
  // The bottom row comes first, blue green red.
  EXPECT_EQ(bmp[54], 0xC0);
  EXPECT_EQ(bmp[55], 0xB0);
  EXPECT_EQ(bmp[56], 0xA0);
  // Offset 66 is 54 + 12, the first byte of the second stored row. That is pixel (0, 0) =
  // 0x102030, whose blue byte is 0x30.
  EXPECT_EQ(bmp[66], 0x30);

  // And the game's sprite facility reads it back, key colour included.
  headless_enable();
  // The test expects the cleared pixel (1, 1) to read back as 0xFF00FF.
  image.Clear(1, 1);
  const auto keyed = Encode_Bmp(image);
  Sprite* sprite = spr_load_mem(keyed.data(), keyed.size());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(spr_width(sprite), 3);
  EXPECT_EQ(spr_height(sprite), 2);
  EXPECT_EQ(spr_pixel(sprite, 0, 0), 0x102030);
  EXPECT_EQ(spr_pixel(sprite, 2, 1), 0x010203);
  EXPECT_EQ(spr_pixel(sprite, 1, 1), 0xFF00FF);
  spr_free(sprite);
}

// The format fields and 16-bit samples of a parsed WAV file.
struct Wav {
  int Format = 0, Channels = 0, Rate = 0, Bits = 0;
  std::vector<std::int16_t> Samples;
};

// Accepts only the fixed 44-byte layout: RIFF at 0 with a size equal to the total minus 8, WAVE at
// 8, format fields at 20, 22, 24 and 34, and "data" at 36 with a size equal to the rest of the
// file. On any mismatch it returns a Wav with no samples, which the sound test's emptiness
// assertion catches. A trailing odd byte is never read as a sample.
Wav Parse_Wav(const std::vector<std::uint8_t>& b) {
  Wav w;
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || U32(b, 4) != b.size() - 8)
    return w;
  w.Format = U16(b, 20);
  w.Channels = U16(b, 22);
  w.Rate = static_cast<int>(U32(b, 24));
  w.Bits = U16(b, 34);
  const std::uint32_t size = U32(b, 40);
  if (std::string(b.begin() + 36, b.begin() + 40) != "data" || 44 + size != b.size()) return w;
  for (std::size_t i = 44; i + 1 < b.size(); i += 2) w.Samples.push_back(static_cast<std::int16_t>(U16(b, i)));
  return w;
}

TEST(Sounds, EverySoundIsShortCleanAndAudible) {
  struct Case {
    const char* Name;
    int Min_Ms, Max_Ms;
  };
  // The door steps come every 400 ms; the stairs transition lasts 4.4 s.
  const Case cases[] = {{"Step01a.wav", 60, 250},      {"Step01b.wav", 60, 250},     {"Wall_hit.wav", 80, 300},
                        {"Inv_Click1.wav", 10, 80},    {"Secret.wav", 600, 2500},    {"DoorMech1.wav", 200, 380},
                        {"DoorMech2.wav", 200, 380},   {"Door_Closed.wav", 150, 500}, {"Door_Button1.wav", 40, 150},
                        {"Stairs.wav", 2000, 4400}};
  for (const Case& c : cases) {
    const Wav w = Parse_Wav(Synthesize_Sound(c.Name));
    ASSERT_FALSE(w.Samples.empty()) << c.Name;
    EXPECT_EQ(w.Format, 1) << c.Name;
    EXPECT_EQ(w.Channels, 1) << c.Name;
    EXPECT_EQ(w.Rate, 22050) << c.Name;
    EXPECT_EQ(w.Bits, 16) << c.Name;
    // Truncating integer milliseconds at 22050 Hz; for example, 4410 samples give 200 ms.
    const int ms = static_cast<int>(w.Samples.size() * 1000 / 22050);
    EXPECT_GE(ms, c.Min_Ms) << c.Name;
    EXPECT_LE(ms, c.Max_Ms) << c.Name;
    // It starts and ends at silence, so nothing clicks when it starts or stops.
    EXPECT_LE(std::abs(w.Samples.front()), 64) << c.Name;
    EXPECT_LE(std::abs(w.Samples.back()), 64) << c.Name;
    int peak = 0;
    for (const auto s : w.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // 16000 is about half of the 16-bit full scale, 32767.
    EXPECT_GT(peak, 16000) << c.Name;
    // And it dies away: its last tenth is well below its peak.
    int tail = 0;
    // The last tenth starts at size * 9 / 10; for example, 2205 samples start it at index 1984.
    for (std::size_t i = w.Samples.size() * 9 / 10; i < w.Samples.size(); ++i)
      tail = std::max(tail, std::abs(static_cast<int>(w.Samples[i])));
    EXPECT_LT(tail, peak / 3) << c.Name;
  }
  // A name outside the synthesizer's set gives an empty result.
  EXPECT_TRUE(Synthesize_Sound("Step01c.wav").empty());
}

// Returns the whole file as bytes; a file that cannot be opened reads as empty.
std::vector<char> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Generator, WritesTheSeventeenPackagesTheSameEveryRun) {
  // The process id in the folder name keeps concurrent runs of this test apart.
  const fs::path dir = fs::temp_directory_path() / ("grvk_assetgen_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string command = std::string(GRVK_BIN_DIR) + "/grvk_assetgen " + dir.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++files;
    const auto name = entry.path().filename().string();
    // Each generated file must match, byte for byte, the file of the same name in GRVK_RUN_DIR.
    EXPECT_EQ(Read(entry.path()), Read(fs::path(GRVK_RUN_DIR) / name)) << name;
  }
  EXPECT_EQ(files, Catalogue_Packages().size());
  for (const auto& package : Catalogue_Packages()) EXPECT_TRUE(fs::exists(dir / package)) << package;
  fs::remove_all(dir);
  // Run without a folder argument, the program must exit with a nonzero status; its error output
  // is discarded.
  EXPECT_NE(std::system((std::string(GRVK_BIN_DIR) + "/grvk_assetgen 2>/dev/null").c_str()), 0) << "usage";
}

}  // namespace
