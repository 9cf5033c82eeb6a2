// The two portraits: a bearded man in mail and a woman in a green hood.
// Variant 2 of each is an unused alternative with other hair.
#include "interface_art.h"

Image Portrait_Picture(bool female, int variant) {
  Image image(80, 56);
  const std::uint32_t backdrop = female ? 0x1C2A2C : 0x2E1C16;
  Fill_Rect(image, 0, 0, 80, 56, [&](int x, int y) {
    const double d = ((x - 40) * (x - 40) + (y - 24) * (y - 24)) / 2600.0;
    return Scale(backdrop, 1.35 - d);
  });
  const std::uint32_t skin = female ? 0xD8A888 : 0xC89070;
  const std::uint32_t hair = variant == 2 ? (female ? 0x2A1E18 : 0x8A6A3A) : (female ? 0x9A4420 : 0x3E2A1C);

  if (female) {
    // Hood and cloak, hair falling behind the face.
    Shaded_Ellipse(image, 40, 58, 36, 18, 0x2E5A34, 201);
    Shaded_Ellipse(image, 40, 27, 21, 25, 0x2E5A34, 203);
    // Hair: a crown and two locks falling beside the face, none under the chin.
    Shaded_Ellipse(image, 40, 21, 15, 12, hair, 205, 0.3);
    Shaded_Ellipse(image, 28.5, 33, 5, 14, hair, 206, 0.3);
    Shaded_Ellipse(image, 51.5, 33, 5, 14, hair, 206, 0.3);
    Fill_Ellipse(image, 40, 48, 3, 3, 0xE8C040);
  } else {
    // Mail shirt of little rings.
    Fill_Ellipse(image, 40, 60, 37, 19, [](int x, int y) {
      const bool ring = ((x + (y / 2) % 2) % 3 == 0) || (y % 2 == 0);
      return Scale(0x8A8C90, (ring ? 0.75 : 1.05) - (y - 42) / 40.0 - (x - 40) / 120.0);
    });
    Shaded_Ellipse(image, 40, 21, 13.5, 13, hair, 204, 0.35);
  }
  // Neck and head.
  Fill_Rect(image, 34, 34, 12, 12, Scale(skin, 0.7));
  Shaded_Ellipse(image, 40, 25, 12, 15, skin, 207, 0.06);
  if (female) {
    // Fringe.
    Fill_Polygon(image, {{27, 20}, {30, 11}, {40, 8}, {50, 11}, {53, 20}, {46, 15}, {38, 16}, {32, 19}}, hair);
  } else {
    Fill_Polygon(image, {{27, 21}, {28, 12}, {36, 8}, {46, 9}, {52, 13}, {53, 21}, {49, 15}, {38, 14}, {31, 16}},
                 hair);
    // Beard and moustache.
    Fill_Polygon(image, {{28, 27}, {33, 33}, {47, 33}, {52, 27}, {50, 37}, {44, 43}, {36, 43}, {30, 37}},
                 [&](int x, int y) { return Scale(hair, 0.9 + 0.3 * (Hash_Unit(x, y, 209) - 0.5)); });
    Fill_Rect(image, 35, 32, 10, 2, Scale(hair, 0.8));
  }
  // Brows, eyes, nose and mouth.
  const std::uint32_t eye = female ? 0x3A6A40 : 0x3A4A6A;
  for (const int x : {34, 44}) {
    Fill_Rect(image, x - 1, 20, 5, 1, Scale(hair, 0.8));
    Fill_Rect(image, x - 1, 23, 4, 2, 0xE8E4DC);
    Fill_Rect(image, x, 23, 2, 2, eye);
    Fill_Rect(image, x, 23, 1, 1, 0x101010);
  }
  Fill_Polygon(image, {{40, 24}, {42, 30}, {38, 30}}, Scale(skin, 0.78));
  Fill_Rect(image, 37, 34, 7, 1, female ? 0xA03838 : 0x4A2A20);
  if (female) Fill_Rect(image, 38, 35, 5, 1, 0xC05050);
  return image;
}
