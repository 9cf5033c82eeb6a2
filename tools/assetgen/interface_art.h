// The interface pictures, family by family, and the materials they share.
#pragma once

#include <string>

#include "image.h"
#include "raster.h"

// Materials of the frame and panels: dark dungeon stone, iron and bronze.
constexpr std::uint32_t Iron = 0x5A5C62;
constexpr std::uint32_t Bronze = 0x9C7434;
constexpr std::uint32_t Slate = 0x24211F;
Stone_Style Frame_Stone();

// A bronze-rimmed sunken well (slots, name plates, the message area).
void Sunken_Well(Image& image, int x, int y, int width, int height, std::uint32_t inside);
// An iron band with a bronze inner lip and rivets, around a rectangle.
void Iron_Band(Image& image, int x, int y, int width, int height, int thickness);

// The screen-sized frame with its hole over the view, the lower panel, the
// top ornament and the loading bar.
Image Frame_Picture();
Image Panel_Picture();
Image Upper_Picture();
Image Loading_Bar_Picture();

// The inventory bar (variant 1 or 2) and its scroll arrows.
Image Inventory_Bar_Picture(int variant);
Image Inventory_Arrow_Picture(bool right, bool pressed);

// The movement pad and its six buttons (0 forward .. 5 turn right) in the
// pressed or highlighted look.
Image Move_Pad_Picture();
Image Pad_Button_Picture(int button, bool pressed);

// The cursor hand, the empty hands, and the pictures nothing draws.
Image Cursor_Picture();
Image Empty_Hand_Picture(bool right);
Image Placeholder_Picture(const std::string& which);

// Compass rose turned to a heading in degrees (0 North, clockwise).
Image Compass_Picture(int heading_degrees);

// The torch holder, and the burning torch of a life band 1..8 at flame frame 1..4.
Image Torch_Holder_Picture();
Image Torch_Flame_Picture(int band, int frame);

// The gargoyle, frame 0 (a) or 1 (b).
Image Gargoyle_Picture(int frame);

// A portrait: female or male, variant 1 or 2.
Image Portrait_Picture(bool female, int variant);

// The item icon of Item_Code 1..6, 32 x 32.
Image Item_Icon_Picture(int item);
