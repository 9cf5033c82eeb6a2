// The list of the editor's pictures, drawn in parallel, and their files.
#include "editor_pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "editor_art.h"
#include "interleaved.h"
#include "platform/png_writer.h"

namespace {

using namespace editorart;

// Each recipe pairs a picture's name and the game package it sits beside ("" when none) with a
// function that draws it on demand; the drawing happens later, on worker threads in
// Editor_Pictures.
struct Recipe {
  std::string Name;
  std::string Beside;
  std::function<Image()> Draw;
};

// Both tables are indexed by direction 0..3 in the order N, S, W, E, as Stairs_Tile, Alcove_Tile
// and Entry_Arrow take it; for example d = 1 gives the suffix "s" and the word "south".
const char* const Directions = "nswe";
const char* const Direction_Words[] = {"north", "south", "west", "east"};

// The order of additions here is the order of the returned pictures and of the entries in
// pictures.qrc.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> r;
  const auto add = [&r](std::string name, std::string beside, std::function<Image()> draw) {
    r.push_back({std::move(name), std::move(beside), std::move(draw)});
  };
  // The map.
  add("Floor_Tile", "", Floor_Tile);
  add("Wall_Tile", "", Wall_Tile);
  add("Wall_Decor", "", Wall_Decor_Tile);
  add("Secret_Button", "", Secret_Button_Tile);
  add("Fake_Wall", "", Fake_Wall_Tile);
  add("Door", "", Door_Tile);
  for (int d = 0; d < 4; ++d) add(std::string("Stairs_Up_") + Directions[d], "", [d] { return Stairs_Tile(true, d); });
  for (int d = 0; d < 4; ++d)
    add(std::string("Stairs_Down_") + Directions[d], "", [d] { return Stairs_Tile(false, d); });
  // Direction -1 draws the stair tile with no arrow.
  add("Stairs_Up", "", [] { return Stairs_Tile(true, -1); });
  add("Stairs_Down", "", [] { return Stairs_Tile(false, -1); });
  for (int d = 0; d < 4; ++d) add(std::string("Alcoves_") + Directions[d], "", [d] { return Alcove_Tile(d); });
  add("HLine", "", [] { return Grid_Line(673, 1); });
  add("VLine", "", [] { return Grid_Line(1, 447); });
  for (int d = 0; d < 4; ++d) {
    const std::string name = std::string("entry_") + Direction_Words[d] + "_arrow";
    add(name, "", [d] { return Entry_Arrow(d, false); });
    add(name + "_s", "", [d] { return Entry_Arrow(d, true); });
  }
  add("Decor_Tile", "", [] { return Decor_Tile(Decor_Mark::Static); });
  add("ADecor_Tile", "", [] { return Decor_Tile(Decor_Mark::Animated); });
  add("Decor_Tile_Mask", "", [] { return Decor_Tile(Decor_Mark::Mask); });
  // The previews, beside the game's pictures of the same things.
  for (const std::string set : {"02", "03"}) {
    for (int code = 0; code <= 6; ++code)
      add("Wallset_" + set + "_0" + std::to_string(code), "Wallset" + set + ".bin",
          [set, code] { return Wall_Preview(set, code); });
    for (int kind = 1; kind <= 2; ++kind) {
      // The castle's wooden door is a row shorter than the other doors.
      const int height = set == "02" && kind == 1 ? 69 : 70;
      const std::string name = "Door" + set + "_0" + std::to_string(kind);
      add(name, "Doors" + set + ".bin", [=] { return Door_Preview(set, kind, true, height); });
      // The "n" suffix marks the door without a button, for example "Door03_02n".
      add(name + "n", "Doors" + set + ".bin", [=] { return Door_Preview(set, kind, false, height); });
    }
    add("Stairs" + set + "_01u", "Stairs" + set + ".bin", [set] { return Stair_Preview(set, true); });
    add("Stairs" + set + "_01d", "Stairs" + set + ".bin", [set] { return Stair_Preview(set, false); });
    add("Alcove" + set, "Alcoves" + set + ".bin", [set] { return Alcove_Preview(set); });
  }
  add("No_Item", "Items.bin", No_Item_Picture);
  for (int item = 2; item <= 6; ++item)
    add("Item0" + std::to_string(item), "Items.bin", [item] { return Item_Preview(item); });
  add("sdecor01", "SDecors.bin", Statue_Preview);
  // Frames 0..7 become the names "adecor01a" through "adecor01h".
  for (int frame = 0; frame < 8; ++frame)
    add(std::string("adecor01") + static_cast<char>('a' + frame), "ADecors.bin",
        [frame] { return Flame_Preview(frame); });
  // The windows' artwork.
  add("Save_Background", "", Save_Background);
  add("Properties_Background", "", Properties_Background);
  add("Properties_Panel", "", Properties_Panel);
  add("About_Background", "", About_Background);
  return r;
}

// A file that cannot be opened reads as "", so a missing pictures.qrc never matches the non-empty
// list and gets written.
std::string Read_File(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Moves `fresh` over `path` when their bytes differ; drops it otherwise.
// True when `path` changed.
bool Replace_If_Changed(const std::filesystem::path& fresh, const std::filesystem::path& path) {
  std::error_code ec;
  // If exists fails, ec is set and the result is false, so the fresh file is renamed over the
  // path.
  if (std::filesystem::exists(path, ec) && Read_File(fresh) == Read_File(path)) {
    std::filesystem::remove(fresh, ec);
    return false;
  }
  // This overload throws fs::filesystem_error on failure, which Write_Editor_Pictures catches and
  // reports.
  std::filesystem::rename(fresh, path);
  return true;
}

}  // namespace

std::vector<Editor_Picture> Editor_Pictures() {
  const std::vector<Recipe> recipes = Recipes();
  std::vector<Editor_Picture> pictures(recipes.size());
  // Each call covers the indices first, first + step, and so on. Because the vector is sized in
  // advance and filled by index, the result stays in recipe order whichever call finishes first.
  Run_Interleaved(Worker_Count(16), [&](int first, int step) {
    for (std::size_t i = first; i < recipes.size(); i += step)
      pictures[i] = {recipes[i].Name, recipes[i].Beside, recipes[i].Draw()};
  });
  return pictures;
}

bool Write_Editor_Pictures(const std::string& dir, const std::vector<Editor_Picture>& pictures,
                           std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An error here is ignored; it shows up instead as a failed write_png below.
  fs::create_directories(dir, ec);
  bool changed = false;
  std::ostringstream list;
  list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
  try {
    for (const auto& p : pictures) {
      const fs::path path = fs::path(dir) / (p.Name + ".png");
      // The picture goes to a ".new" file first, so an unchanged picture keeps its old file and
      // time stamp and does not trigger a rebuild.
      const fs::path fresh = fs::path(dir) / (p.Name + ".png.new");
      if (!write_png(fresh.string(), p.Picture.Width, p.Picture.Height, p.Picture.Pixels.data())) {
        error = "cannot write " + fresh.string();
        return false;
      }
      // Replace_If_Changed is called first so it runs for every picture; with `changed ||` first,
      // short-circuiting would skip it once anything had changed.
      changed = Replace_If_Changed(fresh, path) || changed;
      list << "  <file>" << p.Name << ".png</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    const fs::path qrc = fs::path(dir) / "pictures.qrc";
    // The list is also rewritten when its text differs without any picture changing, for example
    // after a recipe is added or renamed.
    if (changed || Read_File(qrc) != list.str()) {
      const fs::path fresh = fs::path(dir) / "pictures.qrc.new";
      std::ofstream out(fresh, std::ios::binary);
      out << list.str();
      // Closing flushes the stream before the check, so a failed flush is caught too.
      out.close();
      if (!out) {
        error = "cannot write " + fresh.string();
        return false;
      }
      fs::rename(fresh, qrc);
    }
  } catch (const fs::filesystem_error& e) {
    error = e.what();
    return false;
  }
  return true;
}
