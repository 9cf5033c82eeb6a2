// The PNG writer, read back with zlib.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_writer.h"

namespace {

using Bytes = std::vector<unsigned char>;

// PNG stores its lengths, sizes and CRCs most significant byte first.
std::uint32_t Big_Endian(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Holds the size from IHDR, the raw IHDR body, the inflated rows with their filter bytes, and the
// chunk types in file order.
struct Png {
  std::uint32_t width = 0, height = 0;
  Bytes header, rows;
  std::vector<std::string> chunks;
};

// Walks the chunks, checking every CRC, and inflates the image data.
Png Read_Png(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Png png;
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size check comes first, so std::equal never reads past a short file.
  EXPECT_TRUE(file.size() > 8 && std::equal(signature.begin(), signature.end(), file.begin()));
  Bytes packed;
  // Each chunk is 4 length bytes, 4 type bytes, the body and 4 CRC bytes, which is 12 plus the
  // length. The walk stops when fewer than 12 bytes remain.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = Big_Endian(&file[at]);
    // A chunk whose stated length runs past the file ends the walk instead of being read out of
    // bounds.
    if (at + 12 + length > file.size()) break;
    const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                           file.begin() + static_cast<std::ptrdiff_t>(at) + 8);
    const unsigned char* body = &file[at + 8];
    // The CRC covers the type and the body but not the length field, hence the start at +4 and the
    // span of length + 4.
    EXPECT_EQ(crc32(0, &file[at + 4], length + 4), Big_Endian(body + length)) << type;
    png.chunks.push_back(type);
    if (type == "IHDR") png.header.assign(body, body + length);
    // All IDAT bodies are joined, since one zlib stream may be split across several chunks.
    if (type == "IDAT") packed.insert(packed.end(), body, body + length);
    at += 12 + length;
  }
  // The width and height are read only from a well-formed 13-byte IHDR, at offsets 0 and 4.
  if (png.header.size() == 13) png.width = Big_Endian(&png.header[0]), png.height = Big_Endian(&png.header[4]);
  // The expected size is 3 bytes per pixel plus one filter byte per row, with some slack. The
  // buffer is then shrunk to the size that uncompress reports.
  uLongf size = png.width * png.height * 3 + png.height + 16;
  png.rows.resize(size);
  EXPECT_EQ(uncompress(png.rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
  png.rows.resize(size);
  return png;
}

class Png_Writer : public ::testing::Test {
 protected:
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("grvk_png_" + std::to_string(::getpid()) + ".png");
  void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(Png_Writer, RoundTrip) {
  const std::vector<std::uint32_t> pixels = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255),
                                             rgb(1, 2, 3),   rgb(255, 255, 255), 0};
  ASSERT_TRUE(write_png(path.string(), 3, 2, pixels.data()));
  const Png png = Read_Png(path);
  EXPECT_EQ(png.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(png.width, 3u);
  EXPECT_EQ(png.height, 2u);
  EXPECT_EQ(png.header[8], 8);  // bits per channel
  EXPECT_EQ(png.header[9], 2);  // RGB
  // Each row begins with filter byte 0 and then its RGB triples. Row one is red, green and blue;
  // row two is 1,2,3, then white, then black.
  const Bytes want = {0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 1, 2, 3, 255, 255, 255, 0, 0, 0};
  EXPECT_EQ(png.rows, want);
}

TEST_F(Png_Writer, ScreenShotAndFailures) {
  // Clearing to 0 first makes the bottom-right plot the only colour in the image.
  draw_box(0, 0, Screen_Width, Screen_Height, 0);
  draw_plot(639, 479, rgb(7, 8, 9));
  ASSERT_TRUE(headless_write_screen_png(path.string()));
  const Png png = Read_Png(path);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 480u);
  // 480 rows of 1 filter byte plus 640 × 3 colour bytes gives 922080 bytes.
  ASSERT_EQ(png.rows.size(), 480u * (640u * 3 + 1));
  // The bottom-right pixel is the last three bytes of the last row.
  EXPECT_EQ(Bytes(png.rows.end() - 3, png.rows.end()), (Bytes{7, 8, 9}));

  // The parent of such.png is a path under the PNG just written, which is a file, so the write
  // must fail.
  EXPECT_FALSE(write_png((path / "no" / "such.png").string(), 1, 1, png.rows.empty() ? nullptr : headless_screen()));
  // A zero width is rejected.
  EXPECT_FALSE(write_png(path.string(), 0, 1, headless_screen()));
}

}  // namespace
