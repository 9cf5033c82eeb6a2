// Ogg Vorbis data in memory decoded to 16-bit signed little-endian PCM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Decoded_Pcm {
  int channels = 0;
  long rate = 0;
  std::vector<std::uint8_t> samples;  // interleaved 16-bit little-endian frames
};

// snd_load_mem, for data that is not a WAV image: false when it is not Ogg Vorbis.
bool Decode_Ogg_Vorbis(const void* data, std::size_t length, Decoded_Pcm& pcm);
