// Sounds as WAV images: RIFF WAVE, PCM 16-bit signed little-endian, mono.
#pragma once

#include <cstdint>
#include <vector>

constexpr int Sound_Rate = 22050;

// The sound synthesizer, for every sound of the catalogue.
std::vector<std::uint8_t> Encode_Wav(const std::vector<std::int16_t>& samples,
                                     int rate = Sound_Rate);
