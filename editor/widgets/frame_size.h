// The main window's outer size in twips. Where a window's size is a share of
// Main_Form's Width or Height, it is a share of these, never of the client area.
#pragma once

constexpr double Frame_Width_Twips = 15780;
constexpr double Frame_Height_Twips = 10200;
