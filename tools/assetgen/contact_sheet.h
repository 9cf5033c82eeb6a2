// A contact sheet: every picture of the packages, scaled down where large,
// with its name, grouped under its package's name; for review.
#pragma once

#include <string>
#include <vector>

#include "image.h"

struct Sheet_Picture {
  std::string Package;
  std::string Name;
  Image Picture;
};

// The generator, after drawing every picture: the whole sheet as one picture.
Image Contact_Sheet(const std::vector<Sheet_Picture>& pictures);
