// The editor's built-in pictures as the program sees them: through the store,
// from the embedded resource.
#include "widgets/picture_store.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// One expected store entry: its name and the pixel size its image must have.
struct Named_Size {
  QString name;
  int width, height;
};

// Builds all 80 expected names: 37 tiles of 32 by 32, then the wall sets, alcoves, stairs, doors,
// decor frames, grid lines and backgrounds at their own sizes.
std::vector<Named_Size> Expected_Pictures() {
  std::vector<Named_Size> all;
  const auto tile = [&all](const QString& name) { all.push_back({name, 32, 32}); };
  for (const char* name : {"Floor_Tile", "Wall_Tile", "Wall_Decor", "Secret_Button", "Fake_Wall", "Door", "Stairs_Up",
                           "Stairs_Down", "Decor_Tile", "ADecor_Tile", "Decor_Tile_Mask", "No_Item"})
    tile(QString::fromLatin1(name));
  for (const char* d : {"n", "s", "w", "e"}) {
    tile(QStringLiteral("Stairs_Up_%1").arg(QLatin1String(d)));
    tile(QStringLiteral("Stairs_Down_%1").arg(QLatin1String(d)));
    tile(QStringLiteral("Alcoves_%1").arg(QLatin1String(d)));
  }
  for (const char* d : {"north", "south", "west", "east"}) {
    tile(QStringLiteral("entry_%1_arrow").arg(QLatin1String(d)));
    tile(QStringLiteral("entry_%1_arrow_s").arg(QLatin1String(d)));
  }
  for (int item = 2; item <= 6; ++item) tile(QStringLiteral("Item0%1").arg(item));
  const auto add = [&all](const QString& name, int w, int h) { all.push_back({name, w, h}); };
  for (const char* set : {"02", "03"}) {
    // Wall codes run 00 to 06, seven per set, although the image lists only use 01 to 06.
    for (int code = 0; code <= 6; ++code) add(QStringLiteral("Wallset_%1_0%2").arg(QLatin1String(set)).arg(code), 80, 59);
    add(QStringLiteral("Alcove%1").arg(QLatin1String(set)), 80, 59);
    add(QStringLiteral("Stairs%1_01u").arg(QLatin1String(set)), 84, 63);
    add(QStringLiteral("Stairs%1_01d").arg(QLatin1String(set)), 84, 63);
  }
  // Only Door02_01 and its n copy are 69 rows high; every other door is 70, which is why the
  // 69-row Doors02 list crops Door02_02.
  for (const char* door : {"Door02_01", "Door02_01n"}) add(QString::fromLatin1(door), 96, 69);
  for (const char* door : {"Door02_02", "Door02_02n", "Door03_01", "Door03_01n", "Door03_02", "Door03_02n"})
    add(QString::fromLatin1(door), 96, 70);
  add(QStringLiteral("sdecor01"), 128, 96);
  for (char frame = 'a'; frame <= 'h'; ++frame) add(QStringLiteral("adecor01%1").arg(QChar::fromLatin1(frame)), 128, 96);
  add(QStringLiteral("HLine"), 673, 1);
  add(QStringLiteral("VLine"), 1, 447);
  add(QStringLiteral("Save_Background"), 1044, 608);
  add(QStringLiteral("Properties_Background"), 1100, 714);
  add(QStringLiteral("Properties_Panel"), 960, 587);
  add(QStringLiteral("About_Background"), 664, 236);
  return all;
}

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

TEST(Pictures, EveryNameAtItsSizeAndNoOther) {
  const PictureStore& store = PictureStore::instance();
  const std::vector<Named_Size> expected = Expected_Pictures();
  // 37 tiles, 20 set pictures, 8 doors, 9 decor frames and 6 lines and backgrounds make 80.
  ASSERT_EQ(expected.size(), 80u);
  QStringList names;
  for (const auto& e : expected) {
    names << e.name;
    ASSERT_TRUE(store.contains(e.name)) << qPrintable(e.name);
    const QImage& image = store.picture(e.name);
    EXPECT_EQ(image.size(), QSize(e.width, e.height)) << qPrintable(e.name);
    // Every store picture is RGB32, so the pixel comparisons in these tests never depend on
    // format.
    EXPECT_EQ(image.format(), QImage::Format_RGB32) << qPrintable(e.name);
  }
  names.sort();
  // names() must equal the sorted expected list, which also shows the store holds no name beyond
  // these 80.
  EXPECT_EQ(store.names(), names);
  // An unknown name gives a null image rather than failing.
  EXPECT_TRUE(store.picture(QStringLiteral("No_Such_Picture")).isNull());
}

TEST(Pictures, GridLinesAreTenTenTen) {
  for (const char* name : {"HLine", "VLine"}) {
    const QImage& line = picture(QString::fromLatin1(name));
    for (int y = 0; y < line.height(); ++y)
      for (int x = 0; x < line.width(); ++x) ASSERT_EQ(line.pixel(x, y), qRgb(10, 10, 10)) << name;
  }
}

// Each mask pixel is pure white or pure black; under white the picture must be black and under
// black it must not be, so the mask outlines exactly the picture's non-black shape.
TEST(Pictures, MasksAndTheirPicturesKeepTheRules) {
  const std::pair<const char*, const char*> pairs[] = {
      {"entry_north_arrow_s", "entry_north_arrow"}, {"entry_south_arrow_s", "entry_south_arrow"},
      {"entry_west_arrow_s", "entry_west_arrow"},   {"entry_east_arrow_s", "entry_east_arrow"},
      {"Decor_Tile_Mask", "Decor_Tile"},            {"Decor_Tile_Mask", "ADecor_Tile"},
  };
  for (const auto& [mask_name, picture_name] : pairs) {
    const QImage& mask = picture(QString::fromLatin1(mask_name));
    const QImage& shape = picture(QString::fromLatin1(picture_name));
    ASSERT_EQ(mask.size(), shape.size());
    int covered = 0;
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x) {
        const QRgb m = mask.pixel(x, y), p = shape.pixel(x, y);
        ASSERT_TRUE(m == White || m == Black) << mask_name << " at " << x << "," << y;
        if (m == White) {
          ASSERT_EQ(p, Black) << picture_name << " at " << x << "," << y;
        } else {
          ASSERT_NE(p, Black) << picture_name << " at " << x << "," << y;
          ++covered;
        }
      }
    // A real shape: neither empty nor the whole tile.
    EXPECT_GT(covered, 60) << mask_name;
    // All the paired pictures are 32 by 32 tiles, so the shape must leave more than 60 of the 1024
    // pixels uncovered.
    EXPECT_LT(covered, 32 * 32 - 60) << mask_name;
  }
}

// Grouping by size means only pictures of one size are compared, which keeps the number of pairs
// down.
TEST(Pictures, NoTwoOfOneSizeAreEqual) {
  const PictureStore& store = PictureStore::instance();
  std::map<std::pair<int, int>, QStringList> by_size;
  for (const QString& name : store.names()) {
    const QImage& image = store.picture(name);
    by_size[{image.width(), image.height()}] << name;
  }
  for (const auto& [size, names] : by_size)
    for (int i = 0; i < names.size(); ++i)
      for (int j = i + 1; j < names.size(); ++j)
        EXPECT_NE(store.picture(names[i]), store.picture(names[j])) << qPrintable(names[i]) << " = "
                                                                    << qPrintable(names[j]);
}

}  // namespace
