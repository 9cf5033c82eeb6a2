// The catalogue: its counts per package, its load order and stages, and the
// numbers that the digit rule gives every family's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "resources/catalogue.h"

namespace {

// Entries counts the distinct names in a package, and Loads counts its catalogue entries. Loads
// exceeds Entries where a name is listed more than once: Interface has 53 names and 55 loads,
// Doors02 has 114 and 158.
TEST(Catalogue, CountsPerPackageAndInAll) {
  struct Count {
    int Entries;
    int Loads;
  };
  const std::map<std::string, Count> expected = {
      {"Interface.bin", {53, 55}},  {"Gargoyle.bin", {2, 2}},      {"Torch.bin", {33, 33}},
      {"Players.bin", {4, 4}},      {"Items.bin", {174, 174}},     {"Sounds.bin", {10, 10}},
      {"Wallset02.bin", {140, 140}}, {"Doors02.bin", {114, 158}},  {"Wallset03.bin", {140, 140}},
      {"Doors03.bin", {114, 158}},  {"Stairs02.bin", {46, 46}},    {"Stairs03.bin", {46, 46}},
      {"Alcove_Items.bin", {15, 15}}, {"Alcoves02.bin", {23, 23}}, {"Alcoves03.bin", {23, 23}},
      {"SDecors.bin", {11, 11}},    {"ADecors.bin", {88, 88}}};

  std::map<std::string, std::set<std::string>> names;
  std::map<std::string, int> loads;
  // There are 1116 pictures but 1114 distinct numbers, so two picture entries repeat a number
  // already used.
  std::set<long> sprite_ids;
  std::set<long> sounds;
  int pictures = 0;
  for (const auto& e : Catalogue()) {
    names[e.Package].insert(e.Name);
    ++loads[e.Package];
    if (e.Kind == Resource_Kind::Picture) {
      ++pictures;
      sprite_ids.insert(e.Number);
      EXPECT_GT(e.Number, 0) << e.Name;
      // Picture numbers must lie between 1 and 20,000,000.
      EXPECT_LE(e.Number, 20'000'000) << e.Name;
    } else {
      // Every entry that is not a picture is taken as a sound, and together they must be numbered
      // exactly 1 to 10.
      sounds.insert(e.Number);
    }
  }
  for (const auto& [package, count] : expected) {
    EXPECT_EQ(static_cast<int>(names[package].size()), count.Entries) << package;
    EXPECT_EQ(loads[package], count.Loads) << package;
  }
  // No package outside the table may appear.
  EXPECT_EQ(names.size(), expected.size());
  // 1126 is the sum of all Loads in the table, and also the 1116 pictures plus the 10 sounds.
  EXPECT_EQ(Catalogue().size(), 1126u);
  EXPECT_EQ(pictures, 1116);
  EXPECT_EQ(sprite_ids.size(), 1114u);
  EXPECT_EQ(sounds, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(Catalogue, PackagesAndStagesFollowTheLoadingOrder) {
  // The loading bar first, then stage 1 (Interface), and from stage 3 one package per stage.
  const auto& all = Catalogue();
  EXPECT_EQ(all.front().Name, "Loading_Bar.bmp");
  EXPECT_EQ(all.front().Stage, 0);
  int last_stage = 0;
  std::map<int, std::set<std::string>> packages_of_stage;
  for (const auto& e : all) {
    // The stages never decrease along the catalogue, so loading in catalogue order goes stage by
    // stage.
    EXPECT_GE(e.Stage, last_stage) << e.Name;
    EXPECT_NE(e.Stage, 2) << "the fonts stage reads no package";
    last_stage = e.Stage;
    packages_of_stage[e.Stage].insert(e.Package);
  }
  for (int stage = 1; stage <= 18; ++stage) {
    if (stage == 2) continue;
    ASSERT_EQ(packages_of_stage[stage].size(), 1u) << stage;
    // Stage 1 maps to package 0 and stage s ≥ 3 to package s − 2. Stage 3 is therefore package 1
    // and stage 18 is package 16, giving the 17 packages of the table.
    const int index = stage == 1 ? 0 : stage - 2;
    EXPECT_EQ(*packages_of_stage[stage].begin(), Catalogue_Packages()[index]) << stage;
  }
}

TEST(Catalogue, OrderWithinPackages) {
  std::vector<std::string> order;
  for (const auto& e : Catalogue()) order.push_back(e.Name);
  // Gives the position of the first entry with that name. A missing name gives order.size(), which
  // makes the comparisons that use it fail.
  const auto at = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  // Interface in ascending number, the compass between Hand (5) and the slots (50),
  // the hands once more at the end.
  EXPECT_LT(at("Hand.bmp"), at("COMP_N1.bmp"));
  EXPECT_LT(at("COMP_E6.bmp"), at("Inventory_slot1.bmp"));
  // The last three Interface entries take positions 52 to 54.
  EXPECT_EQ(order[54], "RHand.bmp");
  EXPECT_EQ(order[53], "LHand.bmp");
  EXPECT_EQ(order[52], "Disabled_Hand.bmp");
  // Torch: the holder, then each band a..d.
  EXPECT_EQ(order[at("Torch00.bmp") + 1], "Torch01a.bmp");
  EXPECT_EQ(order[at("Torch01d.bmp") + 1], "Torch02a.bmp");
  // Portraits 1m, 2m, 1f, 2f; items icon first, then 01..28.
  EXPECT_EQ(order[at("Face011m.bmp") + 2], "Face011f.bmp");
  EXPECT_EQ(order[at("Item03.bmp") + 1], "Item03_01.bmp");
  EXPECT_EQ(order[at("Item03_28.bmp") + 1], "Item04.bmp");
  // Door sets: overlays, door_mech, then kind, position, frame 0..6.
  EXPECT_EQ(order[at("door_mech02.bmp") - 1], "No_Button02c.bmp");
  // D02_01_03a follows door_mech02 twice in a row, once for each frame it serves, before 03b.
  EXPECT_EQ(order[at("door_mech02.bmp") + 1], "D02_01_03a.bmp");
  EXPECT_EQ(order[at("door_mech02.bmp") + 2], "D02_01_03a.bmp");
  EXPECT_EQ(order[at("door_mech02.bmp") + 3], "D02_01_03b.bmp");
  // Stairs u then d; alcove items by item, then row code.
  EXPECT_EQ(order[at("ST03_10u.bmp") + 1], "ST03_10d.bmp");
  // Item 02's last row code, 15, is followed by item 03's first, 04.
  EXPECT_EQ(order[at("AL_Item02_15.bmp") + 1], "AL_Item03_04.bmp");
  EXPECT_EQ(order.back(), "ADecor01_17h.bmp");
}

// Frame −1 asks for a number with no frame. The door cases show the frame in the last digit, frame
// 0 giving 10201030 and frame 1 giving 10201031. Names outside every family, and frames a door
// picture does not serve, give −1.
TEST(Catalogue, NumbersFromNamesForEveryFamily) {
  struct Case {
    const char* Name;
    int Frame;
    long Number;
  };
  const Case cases[] = {
      {"Loading_Bar.bmp", -1, 1},      {"background2b.BMP", -1, 2},   {"Disabled_Hand.bmp", -1, 81},
      {"COMP_N1.bmp", -1, 11},         {"COMP_E3.bmp", -1, 43},       {"COMP_W6.bmp", -1, 36},
      {"Torch00.bmp", -1, 110},        {"Torch05c.bmp", -1, 153},     {"Torch08d.bmp", -1, 184},
      {"Gargoyle1a.bmp", -1, 200},     {"Gargoyle1b.bmp", -1, 201},   {"Face011m.bmp", -1, 1011},
      {"Face012f.bmp", -1, 1512},      {"Item06.bmp", -1, 10600},     {"Item04_23.bmp", -1, 10423},
      {"Backdrop02a.bmp", -1, 1020001}, {"Backdrop03b.bmp", -1, 1030002},
      {"W02_04_20.bmp", -1, 1020420},  {"W03_06_01.bmp", -1, 1030601},
      {"No_Button02a.bmp", -1, 10200001}, {"No_Button03c.bmp", -1, 10300003},
      {"door_mech03.bmp", -1, 10300004}, {"D02_01_03a.bmp", 0, 10201030},
      {"D02_01_03a.bmp", 1, 10201031}, {"D02_02_17e.bmp", 6, 10202176},
      {"D03_01_10c.bmp", -1, 10301103}, {"ST02_10d.bmp", -1, 102102},
      {"ST03_01u.bmp", -1, 103011},    {"AL02_10.bmp", -1, 20210},    {"AL03_23.bmp", -1, 20323},
      {"AL_Item03_10.bmp", -1, 30310}, {"AL_Item06_15.bmp", -1, 30615},
      {"SDecor01_03.bmp", -1, 40103},  {"ADecor01_17h.bmp", -1, 401178},
      // Names of no family, and door frames a picture does not serve.
      {"Step01a.wav", -1, -1},         {"W02_04.bmp", -1, -1},        {"COMP_X1.bmp", -1, -1},
      {"Torch05e.bmp", -1, -1},        {"D02_01_03a.bmp", 2, -1},     {"ADecor01_03i.bmp", -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sprite_Id_From_Name(c.Name, c.Frame), c.Number) << c.Name << " frame " << c.Frame;
}

TEST(Catalogue, EveryEntryNumberMatchesItsName) {
  // Doors carry their frame; every other picture's number is its name's.
  for (const auto& e : Catalogue()) {
    if (e.Kind != Resource_Kind::Picture) continue;
    const long plain = Sprite_Id_From_Name(e.Name);
    // A door name has its underscore at index 3. Dividing by 10 drops the frame digit, so 10201031
    // and 10201030 both compare as 1020103.
    if (e.Name[0] == 'D' && e.Name[3] == '_')
      EXPECT_EQ(e.Number / 10, plain / 10) << e.Name;
    else
      EXPECT_EQ(e.Number, plain) << e.Name;
  }
}

}  // namespace
