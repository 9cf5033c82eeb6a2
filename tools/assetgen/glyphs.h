// A 5 x 7 capital-letter font for the contact sheet's labels and the letters
// painted into pictures (compass points, the loading bar's emblem).
#pragma once

#include <cstdint>
#include <string_view>

#include "image.h"

// Draws text with its top left at x, y, each font pixel scale x scale; lower
// case is drawn as capitals, unknown characters as blanks. Returns the width.
int Draw_Glyph_Text(Image& image, int x, int y, std::string_view text, std::uint32_t colour,
                    int scale = 1);
// The width that Draw_Glyph_Text would cover.
int Glyph_Text_Width(std::string_view text, int scale = 1);
