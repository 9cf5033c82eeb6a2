// Small BMP and WAV images built in memory, for the platform's tests and benchmarks.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace fixture {

using Bytes = std::vector<unsigned char>;

// The value is written little-endian, low byte first; for example, 0x1234 becomes 0x34, 0x12. The
// casts keep only the low 8 bits.
inline void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}
// The low half goes first, giving four little-endian bytes as BMP and WAV headers expect.
inline void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// A bottom-up BMP of 8 (palette), 24 or 32 bits per pixel from 0x00RRGGBB pixels.
inline Bytes Bmp(int width, int height, int bits, const std::vector<std::uint32_t>& pixels) {
  // A palette is built only for 8 bits. Each distinct colour gets the next index in order of first
  // appearance, and the map remembers that index for the pixel pass.
  std::vector<std::uint32_t> palette;
  std::map<std::uint32_t, unsigned> index;
  if (bits == 8)
    for (std::uint32_t p : pixels)
      if (index.emplace(p, static_cast<unsigned>(palette.size())).second) palette.push_back(p);
  // The row stride is rounded up to whole 32-bit words. For width 5 at 24 bits, (120+31)/32 gives
  // 4 words, so 16 bytes: 15 of pixels and 1 of padding.
  const std::uint32_t row = ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
  // The pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry.
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
  Bytes out = {'B', 'M'};
  Put32(out, offset + row * static_cast<std::uint32_t>(height));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(bits));
  Put32(out, 0);  // no compression
  Put32(out, row * static_cast<std::uint32_t>(height));
  // 2835 pixels per metre, for both horizontal and vertical resolution.
  Put32(out, 2835);
  Put32(out, 2835);
  // The colours-used field equals the palette size, which is 0 for 24 and 32 bits; 0 important
  // colours follows.
  Put32(out, static_cast<std::uint32_t>(palette.size()));
  Put32(out, 0);
  // Put32 of 0x00RRGGBB writes its bytes low first.
  for (std::uint32_t p : palette) Put32(out, p);  // B, G, R, 0 in file order
  // The rows are written last row first, to match the bottom-up height.
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
      if (bits == 8) {
        out.push_back(static_cast<unsigned char>(index[p]));
      } else {
        out.push_back(static_cast<unsigned char>(p));
        out.push_back(static_cast<unsigned char>(p >> 8));
        out.push_back(static_cast<unsigned char>(p >> 16));
        if (bits == 32) out.push_back(0);
      }
    }
    while (out.size() - start < row) out.push_back(0);
  }
  return out;
}

// A 16-bit PCM WAV of a square wave, frames long.
inline Bytes Wav(int frames, int channels = 1, std::uint32_t rate = 22050) {
  // Each sample takes 2 bytes, so one mono frame is 2 bytes.
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames * channels * 2);
  Bytes out = {'R', 'I', 'F', 'F'};
  // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header, which makes 36, plus the samples.
  Put32(out, 36 + data_bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(channels));
  Put32(out, rate);
  // The byte rate is rate × channels × 2, and the block alignment is channels × 2.
  Put32(out, rate * static_cast<std::uint32_t>(channels) * 2);
  Put16(out, static_cast<unsigned>(channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, data_bytes);
  // The sample counter runs over interleaved samples, not frames. Every 50 samples the value flips
  // between 0xE000 (−8192 as a signed 16-bit value) and 0x2000 (+8192).
  for (int i = 0; i < frames * channels; ++i) Put16(out, (i / 50) % 2 ? 0x2000u : 0xE000u);
  return out;
}

}  // namespace fixture
