// Surfaces of the view pictures: noise, the stone of the two sets, floors,
// ceilings, wood and iron, and the torch light that falls off with depth.
// Every texture is a function of face coordinates in cells, so pictures that
// meet on the screen meet in the texture too.
#pragma once

#include <cstdint>
#include <string>

#include "view_scene.h"

namespace viewart {

// Hashing and noise (deterministic; a period of 0 means none).
std::uint32_t Hash(int x, int y, std::uint32_t seed);
double Hash01(int x, int y, std::uint32_t seed);
double Noise(double x, double y, std::uint32_t seed, int period_x = 0);
double Fbm(double x, double y, std::uint32_t seed, int octaves, int period_x = 0);
// Four-octave fbm, cheaper than Fbm: a tile that repeats every 16 units.
double Grain(double x, double y, std::uint32_t seed);
double Smoothstep(double e0, double e1, double x);
int Wrap(int i, int n);

// The look of a graphics set: "02" castle, "03" dungeon.
struct Set_Style {
  bool Dungeon = false;
  Colour Light;    // the tint of the torch light
  Colour Mortar;
  Colour Metal;    // iron fittings
  Colour Wood;
  std::uint32_t Seed = 0;
};
const Set_Style& Style_Of(const std::string& set);

// How much light reaches a surface at depth t, and a hit facing its way.
double Depth_Light(double t);
double Light_Level(const Hit& hit);
// The albedo under the set's torch light at a hit.
Colour Lit(const Set_Style& style, Colour albedo, const Hit& hit);

// The wall stone at face coordinates u (across, period 1) and h (cells below
// the ceiling, 0..0.75). Variant 1 and 2 are the two plain walls: the same
// stones, a few of them different, none that crosses the face's edges.
Colour Wall_Stone(const Set_Style& style, int variant, double u, double h);
// Stone of frames, steps and shelves: larger, smoother blocks of the set.
Colour Dressed_Stone(const Set_Style& style, double u, double h, std::uint32_t seed);
// Floor and ceiling at lateral l and depth t.
Colour Floor_Tile(const Set_Style& style, double l, double t);
Colour Ceiling_Tile(const Set_Style& style, double l, double t);
// Vertical planks across u (cells), with grain down h.
Colour Planks(const Set_Style& style, double u, double h, double plank_width, std::uint32_t seed);
// Iron, with a little grain and rust.
Colour Iron(const Set_Style& style, double u, double h, std::uint32_t seed);

}  // namespace viewart
