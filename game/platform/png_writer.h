// A minimal PNG writer (8-bit RGB, zlib-compressed), for screenshots, scene
// pictures and the contact sheet.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height pixels of 0x00RRGGBB, row by row; false when the file
// cannot be written.
bool write_png(const std::string& path, int width, int height, const std::uint32_t* pixels);
