// The walls palette's image lists: ordered pictures without keys that feed its
// image combo boxes, built from the picture store.
#pragma once

#include <QPixmap>
#include <vector>

using ImageList = std::vector<QPixmap>;

struct ImageLists {
  ImageList Wallset02;     // Wallset_02_01 .. _06, 80 x 59
  ImageList Wallset03;     // Wallset_03_01 .. _06
  ImageList Doors02;       // Door02_01, Door02_02 (cut to 69 rows), 96 x 69
  ImageList Doors02n;      // Door02_01n, Door02_02n
  ImageList Doors03;       // Door03_01, Door03_02, 96 x 70
  ImageList Doors03n;      // Door03_01n, Door03_02n
  ImageList Stairs02;      // Stairs02_01u, Stairs02_01d, 84 x 63
  ImageList Stairs03;      // Stairs03_01u, Stairs03_01d
  ImageList Alcove_Items;  // No_Item, Item02 .. Item06, 32 x 32
};

// Palette fills: the lists, built from the store on first use.
const ImageLists& imageLists();
