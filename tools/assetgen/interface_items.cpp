// The six item icons, 32 x 32, each with a dark outline so it reads on any
// slot: royal sword, lockpicking tools, small healing potion, gold key, copper
// key, small mana potion.
#include <cmath>

#include "interface_art.h"

namespace {

constexpr std::uint32_t Gold = 0xE0B030;
constexpr std::uint32_t Copper = 0xC06A30;
constexpr std::uint32_t Steel = 0xC0C8D2;

Image Sword() {
  Image image(32, 32);
  // Blade from the guard up to the tip, with a darker fuller down its middle.
  Fill_Polygon(image, {{10.5, 19}, {13, 21.5}, {29, 5}, {30.5, 1.5}, {27, 3}}, [](int x, int y) {
    return Scale(Steel, 1.1 - (x - y) / 80.0);
  });
  Draw_Line(image, {13, 18.5}, {27, 4.5}, 1, 0x8A94A0);
  Draw_Line(image, {6.5, 16.5}, {15.5, 25.5}, 3, Gold);  // guard
  Draw_Line(image, {5, 27}, {10, 22}, 3, 0x5A2E18);       // grip
  Fill_Ellipse(image, 4.5, 27.5, 3.2, 3.2, Gold);          // pommel
  Fill_Rect(image, 4, 27, 2, 2, 0xD01828);
  Fill_Ellipse(image, 11, 21, 1.5, 1.5, 0x2050E0);         // jewel at the cross
  Outline_Edges(image, 0x141018);
  return image;
}

Image Lockpicks() {
  Image image(32, 32);
  // A ring with three picks and a tension wrench hanging from it.
  Draw_Line(image, {10, 9}, {27, 27}, 2, Steel);
  Fill_Polygon(image, {{26, 25}, {30, 27}, {27, 30}}, Steel);  // diamond tip
  Draw_Line(image, {8, 11}, {20, 29}, 2, 0xA8B0BA);
  Draw_Line(image, {20, 29}, {23, 27}, 2, 0xA8B0BA);  // hook
  Draw_Line(image, {11, 7}, {29, 15}, 2, 0xB4BCC6);
  for (int k = 0; k < 3; ++k) Fill_Rect(image, 22 + 2 * k, 13 + (k & 1), 1, 2, 0xB4BCC6);  // rake
  Draw_Line(image, {6, 12}, {6, 27}, 2, 0x8A7A60);
  Draw_Line(image, {6, 27}, {11, 27}, 2, 0x8A7A60);  // wrench
  Fill_Ellipse(image, 8, 8, 6, 6, 0x9A8E70);
  Fill_Ellipse(image, 8, 8, 3.6, 3.6, Key_Colour);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (image.Get(x, y) == 0xFE00FF) image.Clear(x, y);  // the ring's hole stays open
  Outline_Edges(image, 0x141418);
  return image;
}

// A flask of liquid: round for healing, tall and tapered for mana.
Image Potion(std::uint32_t liquid, bool tall) {
  Image image(32, 32);
  const std::uint32_t glass = 0xB8D0D8;
  if (tall) {
    Fill_Polygon(image, {{13, 11}, {19, 11}, {26, 29}, {6, 29}}, glass);
    Fill_Polygon(image, {{11.5, 17}, {20.5, 17}, {25, 28}, {7, 28}}, [&](int x, int y) {
      return Scale(liquid, 1.25 - (x - 8) / 26.0 - (y - 17) / 40.0);
    });
  } else {
    Fill_Ellipse(image, 16, 21, 10, 9.5, glass);
    Fill_Ellipse(image, 16, 21.5, 8.8, 8.3, [&](int x, int y) {
      if (y < 17) return Mix(glass, 0xFFFFFF, 0.2);
      return Scale(liquid, 1.25 - (x - 8) / 26.0 - (y - 17) / 40.0);
    });
  }
  Fill_Rect(image, 13, 7, 6, 6, glass);
  Fill_Rect(image, 12, 3, 8, 5, 0x8A5A30);  // cork
  Fill_Rect(image, 12, 3, 8, 1, 0xB07A48);
  Fill_Rect(image, tall ? 10 : 10, tall ? 20 : 16, 2, 4, 0xF8FFFF);  // glint
  Outline_Edges(image, 0x101418);
  return image;
}

// A key: a ring bow, a shaft and a toothed bit.
Image Key(std::uint32_t metal, bool trefoil) {
  Image image(32, 32);
  const auto shade = [metal](int x, int y) { return Scale(metal, 1.2 - (x + y) / 70.0); };
  if (trefoil) {
    Fill_Ellipse(image, 7, 11, 4, 4, shade);
    Fill_Ellipse(image, 7, 21, 4, 4, shade);
    Fill_Ellipse(image, 3.5, 16, 3.5, 4, shade);
  }
  Fill_Ellipse(image, 8, 16, 6.5, 6.5, shade);
  Fill_Ellipse(image, 8, 16, 3, 3, Key_Colour);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (image.Get(x, y) == 0xFE00FF) image.Clear(x, y);
  Fill_Rect(image, 14, 14, 16, 4, shade);
  Fill_Rect(image, 16, 13, 2, 6, shade);  // collar
  Fill_Rect(image, 23, 18, 3, 5, shade);
  Fill_Rect(image, 27, 18, 3, 7, shade);
  Outline_Edges(image, 0x181008);
  return image;
}

}  // namespace

Image Item_Icon_Picture(int item) {
  switch (item) {
    case 1: return Sword();
    case 2: return Lockpicks();
    case 3: return Potion(0xD01818, false);
    case 4: return Key(Gold, false);
    case 5: return Key(Copper, true);
    default: return Potion(0x2050E8, true);
  }
}
