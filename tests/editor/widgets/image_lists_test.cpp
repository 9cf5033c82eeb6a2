/*
 * Checks that every image list from imageLists() holds the store pictures named in its case, in
 * that order, each cut to one size per list. Each entry is read as a pixmap, turned into an RGB32
 * image and compared pixel for pixel with the top-left corner of its store picture, cropped to the
 * list's size. A list whose length is wrong stops the test before any entry is read.
 */
#include "widgets/image_lists.h"

#include <gtest/gtest.h>

#include "widgets/picture_store.h"

namespace {

TEST(Image_Lists, HoldTheirPicturesInOrderAtOneSizeEach) {
  const ImageLists& lists = imageLists();
  // Each case ties a list, named only for failure messages, to the store names its entries must
  // show in order and the single size every entry must have.
  struct Case {
    const char* list_name;
    const ImageList* list;
    std::vector<const char*> pictures;
    QSize size;
  } const cases[] = {
      {"Wallset02", &lists.Wallset02,
       {"Wallset_02_01", "Wallset_02_02", "Wallset_02_03", "Wallset_02_04", "Wallset_02_05", "Wallset_02_06"},
       {80, 59}},
      {"Wallset03", &lists.Wallset03,
       {"Wallset_03_01", "Wallset_03_02", "Wallset_03_03", "Wallset_03_04", "Wallset_03_05", "Wallset_03_06"},
       {80, 59}},
      {"Doors02", &lists.Doors02, {"Door02_01", "Door02_02"}, {96, 69}},
      {"Doors02n", &lists.Doors02n, {"Door02_01n", "Door02_02n"}, {96, 69}},
      {"Doors03", &lists.Doors03, {"Door03_01", "Door03_02"}, {96, 70}},
      {"Doors03n", &lists.Doors03n, {"Door03_01n", "Door03_02n"}, {96, 70}},
      {"Stairs02", &lists.Stairs02, {"Stairs02_01u", "Stairs02_01d"}, {84, 63}},
      {"Stairs03", &lists.Stairs03, {"Stairs03_01u", "Stairs03_01d"}, {84, 63}},
      {"Alcove_Items", &lists.Alcove_Items, {"No_Item", "Item02", "Item03", "Item04", "Item05", "Item06"}, {32, 32}},
  };
  for (const auto& c : cases) {
    // An ASSERT inside the loop ends the whole test on a wrong count, so the indexing below never
    // reads past a list's end.
    ASSERT_EQ(c.list->size(), c.pictures.size()) << c.list_name;
    for (std::size_t k = 0; k < c.pictures.size(); ++k) {
      // Converting to RGB32, the format the store's pictures carry, lets QImage equality compare
      // pixels only and not formats.
      const QImage shown = (*c.list)[k].toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(shown.size(), c.size) << c.list_name << " " << k;
      // The picture from its corner (Door02_02 loses its last row).
      EXPECT_EQ(shown, picture(QString::fromLatin1(c.pictures[k])).copy(QRect(QPoint(0, 0), c.size)))
          << c.list_name << " " << c.pictures[k];
    }
  }
}

}  // namespace
