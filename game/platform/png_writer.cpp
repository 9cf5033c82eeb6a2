// A minimal PNG writer: one IHDR, one zlib-compressed IDAT of unfiltered RGB rows, IEND.
#include "png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

// Most significant byte first, as PNG stores its numbers.
void Put_U32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// Only four bytes of type are copied, so a literal such as "IHDR" leaves its terminating zero out.
void Put_Chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& body) {
  Put_U32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  // The CRC covers the type and the body but not the length before them.
  const uLong crc = crc32(0L, out.data() + type_at, static_cast<uInt>(body.size() + 4));
  Put_U32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0 || !pixels) return false;
  // Each row is one filter byte plus three per pixel: width 640 gives 1921 bytes.
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3 + 1;
  std::vector<unsigned char> raw;
  raw.reserve(row_bytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      // The top byte of 0x00RRGGBB is dropped, and the masks come from the casts to unsigned char.
      raw.push_back(static_cast<unsigned char>(row[x] >> 16));
      raw.push_back(static_cast<unsigned char>(row[x] >> 8));
      raw.push_back(static_cast<unsigned char>(row[x]));
    }
  }
  // compressBound is the worst-case size. compress2 then sets packed_size to the real length used
  // for the resize.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    return false;
  packed.resize(packed_size);

  std::vector<unsigned char> header;
  Put_U32(header, static_cast<std::uint32_t>(width));
  Put_U32(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 2 (truecolour), then compression, filter and interlace methods all 0.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace

  // The fixed eight-byte PNG signature.
  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Put_Chunk(file, "IHDR", header);
  Put_Chunk(file, "IDAT", packed);
  Put_Chunk(file, "IEND", {});

  // The file is opened only after encoding succeeded, so an encoding failure creates no file.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // The file is always closed, and success needs both a full write and a clean close.
  return std::fclose(out) == 0 && written;
}
