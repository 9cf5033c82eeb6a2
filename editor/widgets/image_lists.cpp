/*
 * Holds the walls palette's nine image lists in one function-local static, built on the first call
 * and shared by every later call; each list is a fixed run of store pictures, each cut by build to
 * one size from its top-left corner.
 */
#include "widgets/image_lists.h"

#include <initializer_list>

#include "widgets/picture_store.h"

namespace {

// Each picture cut to `size` from its corner: one list holds one size.
ImageList build(std::initializer_list<const char*> names, QSize size) {
  ImageList list;
  for (const char* name : names)
    list.push_back(QPixmap::fromImage(picture(QString::fromLatin1(name)).copy(QRect(QPoint(0, 0), size))));
  return list;
}

}  // namespace

const ImageLists& imageLists() {
  // The aggregate initialiser fills members in declaration order, so the nth build call becomes
  // the nth member of ImageLists; reordering either side breaks the pairing.
  static const ImageLists lists{
      build({"Wallset_02_01", "Wallset_02_02", "Wallset_02_03", "Wallset_02_04", "Wallset_02_05", "Wallset_02_06"},
            {80, 59}),
      build({"Wallset_03_01", "Wallset_03_02", "Wallset_03_03", "Wallset_03_04", "Wallset_03_05", "Wallset_03_06"},
            {80, 59}),
      build({"Door02_01", "Door02_02"}, {96, 69}),
      build({"Door02_01n", "Door02_02n"}, {96, 69}),
      build({"Door03_01", "Door03_02"}, {96, 70}),
      build({"Door03_01n", "Door03_02n"}, {96, 70}),
      build({"Stairs02_01u", "Stairs02_01d"}, {84, 63}),
      build({"Stairs03_01u", "Stairs03_01d"}, {84, 63}),
      build({"No_Item", "Item02", "Item03", "Item04", "Item05", "Item06"}, {32, 32}),
  };
  return lists;
}
