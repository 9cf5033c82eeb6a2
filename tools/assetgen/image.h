// The generator's picture: 32-bit 0x00RRGGBB pixels, magenta as the key colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint32_t Key_Colour = 0xFF00FF;

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;

  Image() = default;
  Image(int width, int height, std::uint32_t fill = Key_Colour)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  std::uint32_t Get(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  // Content never takes the key colour: an exact magenta is nudged off it.
  void Set(int x, int y, std::uint32_t colour) {
    if (!Inside(x, y)) return;
    if (colour == Key_Colour) colour = 0xFE00FF;
    Pixels[static_cast<std::size_t>(y) * Width + x] = colour;
  }
  void Clear(int x, int y) {
    if (Inside(x, y)) Pixels[static_cast<std::size_t>(y) * Width + x] = Key_Colour;
  }
};

// The pictures of the first-person view: walls, backdrops, doors, No_Button
// overlays, door_mech, stairs, alcoves, items in alcoves and decorations.
// False when the name is not one of theirs.
bool Render_View_Picture(const std::string& name, Image& out);

// The interface, item, torch, compass, gargoyle and portrait pictures.
bool Render_Interface_Picture(const std::string& name, Image& out);

// The WAV image of a sound of the catalogue; empty when the name is not a sound.
std::vector<std::uint8_t> Synthesize_Sound(const std::string& name);
