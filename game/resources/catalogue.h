// The catalogue: every picture and sound the game loads, with its package, entry
// name and number, in load order. The loader and the package generator both
// read this one table, so names, packages and numbers cannot drift apart.
#pragma once

#include <string>
#include <vector>

enum class Resource_Kind { Picture, Sound };

struct Catalogue_Entry {
  int Stage;            // the loading-screen stage that loads it (1, 3..18; 0 the loading bar)
  std::string Package;  // for example "Interface.bin"
  std::string Name;     // for example "Loading_Bar.bmp"
  Resource_Kind Kind;
  long Number;          // the Sprite_Id of a picture, the sound number of a sound
};

// Every load in load order: 1,126 entries (1,116 pictures, 10 sounds).
const std::vector<Catalogue_Entry>& Catalogue();

// The 17 packages in loading order.
const std::vector<std::string>& Catalogue_Packages();

// The Sprite_Id of a picture from its name: the fixed number of an interface
// picture, or the digit rule of the numbered families ("W02_04_20.bmp" gives
// 1,020,420). A door picture serves frames (a 0 and 1, b 2, c 3, d 4, e 5 and 6):
// door_frame picks one, -1 the first. -1 for a name of no family.
long Sprite_Id_From_Name(const std::string& name, int door_frame = -1);
