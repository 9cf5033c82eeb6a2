// A small rasteriser for the generator's pictures: colours, value noise, and
// hard-edged shapes (a pixel is in a shape when its centre is), so no shape
// ever blends into the key colour.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "image.h"

// A colour from components clamped to 0..255.
std::uint32_t Colour(double r, double g, double b);
int Red_Of(std::uint32_t c);
int Green_Of(std::uint32_t c);
int Blue_Of(std::uint32_t c);
// Every component times the factor.
std::uint32_t Scale(std::uint32_t c, double factor);
// From a (t = 0) to b (t = 1).
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t);

// Deterministic hashing and smooth value noise in 0..1.
std::uint32_t Hash(std::int64_t x, std::int64_t y, std::uint32_t seed);
double Hash_Unit(std::int64_t x, std::int64_t y, std::uint32_t seed);
double Noise(double x, double y, std::uint32_t seed);
// Octaves of Noise, halving the size and the weight each time; 0..1.
double Fractal_Noise(double x, double y, std::uint32_t seed, int octaves);

struct Point {
  double X;
  double Y;
};

// The colour of the pixel at x, y of a shape.
using Shader = std::function<std::uint32_t(int x, int y)>;

void Fill_Rect(Image& image, int x, int y, int width, int height, std::uint32_t colour);
void Fill_Rect(Image& image, int x, int y, int width, int height, const Shader& shader);
void Fill_Polygon(Image& image, const std::vector<Point>& corners, std::uint32_t colour);
void Fill_Polygon(Image& image, const std::vector<Point>& corners, const Shader& shader);
void Fill_Ellipse(Image& image, double cx, double cy, double rx, double ry, std::uint32_t colour);
void Fill_Ellipse(Image& image, double cx, double cy, double rx, double ry, const Shader& shader);
// A straight stroke of the given width with square ends.
void Draw_Line(Image& image, Point from, Point to, double width, std::uint32_t colour);
// A rectangle's one-pixel outline.
void Draw_Frame(Image& image, int x, int y, int width, int height, std::uint32_t colour);

// A raised (or, with sunken, pressed-in) edge of the given width around a rectangle:
// lit on the top and left, shaded on the bottom and right.
void Bevel(Image& image, int x, int y, int width, int height, int edge, std::uint32_t base,
           bool sunken);
// A round rivet head lit from the top left.
void Rivet(Image& image, int cx, int cy, int radius, std::uint32_t base);

// Copies src's non-key pixels onto dst with its top left at x, y.
void Blit(Image& dst, const Image& src, int x, int y);
// Nearest-neighbour resize.
Image Resized(const Image& src, int width, int height);
// The picture mirrored left to right.
Image Mirrored(const Image& src);

// Dressed stone blocks in running bond over a rectangle of the picture, in
// picture coordinates so neighbouring areas join: block size, mortar colour and
// stone colour; each block gets its own tint and grain.
struct Stone_Style {
  int Block_Width;
  int Block_Height;
  std::uint32_t Stone;
  std::uint32_t Mortar;
  double Tint;   // how much blocks differ from each other (0..1)
  double Grain;  // how rough each block is (0..1)
  std::uint32_t Seed;
};
std::uint32_t Stone_Colour(const Stone_Style& style, int x, int y);
void Fill_Stone(Image& image, int x, int y, int width, int height, const Stone_Style& style);

// Darkens to the given colour every shape pixel that touches the key colour or
// the picture's edge: a one-pixel outline inside the shape.
void Outline_Edges(Image& image, std::uint32_t colour);

// An ellipse shaded like a ball lit from the top left, with a little grain.
void Shaded_Ellipse(Image& image, double cx, double cy, double rx, double ry, std::uint32_t base,
                    std::uint32_t seed, double grain = 0.12);
