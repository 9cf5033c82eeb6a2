// The BMP writer: a 14-byte file header, a 40-byte info header, then the rows
// from the bottom up in blue, green, red order.
#include "bmp_writer.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 255));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> Encode_Bmp(const Image& image) {
  const auto width = static_cast<std::uint32_t>(image.Width);
  const auto height = static_cast<std::uint32_t>(image.Height);
  const std::uint32_t row_size = (width * 3 + 3) & ~3u;
  const std::uint32_t data_size = row_size * height;
  const std::uint32_t header_size = 14 + 40;

  std::vector<std::uint8_t> out;
  out.reserve(header_size + data_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, header_size + data_size);
  Put32(out, 0);  // reserved
  Put32(out, header_size);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, 0);       // BI_RGB
  Put32(out, data_size);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = image.Height - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width; ++x) {
      const std::uint32_t c = image.Get(x, y);
      out.push_back(static_cast<std::uint8_t>(c & 255));
      out.push_back(static_cast<std::uint8_t>((c >> 8) & 255));
      out.push_back(static_cast<std::uint8_t>((c >> 16) & 255));
    }
    for (std::uint32_t pad = width * 3; pad < row_size; ++pad) out.push_back(0);
  }
  return out;
}
