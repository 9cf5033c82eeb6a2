// Pictures as 24-bit BMP images: BI_RGB, bottom-up, rows padded to 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

// The generator, for every picture of the catalogue.
std::vector<std::uint8_t> Encode_Bmp(const Image& image);
