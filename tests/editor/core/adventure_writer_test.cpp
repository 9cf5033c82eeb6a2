/*
 * Tests Write_Adventure_File by setting the model's global arrays (Doors, Stairs, Alcoves, the two
 * decor lists, Level_Map, Party_Start) on a started model and reading back the bytes it produces.
 * The helpers build on each other: Bytes expects a successful write, Lines splits its output on CR
 * LF, and List picks the records of one section out of those lines. The tests cover the exact
 * bytes of an empty model against a stored file, the text token each field value becomes, zero
 * padding, record widths, ordering and skipped free slots, the map row layout, and the refusal
 * raised by a value with no token. The last tests check Levels_With_Unsaved_Walls and the start
 * wall pattern that the writer compares painted walls against.
 */
#include "editor/core/adventure_writer.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model_fixture.h"

using namespace Variables;
using namespace Types;
using namespace Adventure_File;

namespace editor_test {
namespace {

class Writer_Test : public Started_Model {
 protected:
  // A refused save still returns its Bytes, empty as the refusal test shows, after the expectation
  // reports the refusal message.
  std::string Bytes() {
    const Write_Result r = Write_Adventure_File();
    EXPECT_TRUE(r.Written) << r.Refused.Message;
    return r.Bytes;
  }

  // The file's lines without their CR LF; fails on a bare LF or CR.
  std::vector<std::string> Lines() {
    const std::string bytes = Bytes();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      // A trailing piece without CR LF makes find return npos, so the expectation fails and the
      // loop stops, dropping that piece; the file's final empty line still arrives as an empty
      // string.
      EXPECT_NE(end, std::string::npos);
      if (end == std::string::npos) break;
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  // The record lines between a list's header and its closing line.
  std::vector<std::string> List(const std::string& name) {
    const std::vector<std::string> lines = Lines();
    std::vector<std::string> records;
    bool inside = false;
    for (const std::string& line : lines) {
      // The end test comes first and the header test last, so neither the header nor the closing
      // line is collected; a missing header gives an empty list.
      if (line == "[END_" + name + "]") break;
      if (inside) records.push_back(line);
      if (line == "[" + name + "]") inside = true;
    }
    return records;
  }
};

// Reading in binary keeps the CR LF pairs; a missing file gives an empty string, which fails the
// size assertion that follows.
std::string Golden() {
  std::ifstream in(std::string(GRVK_SOURCE_DIR) + "/tests/editor/core/data/empty_adventure.txt",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Writer_Test, EmptyAdventureEqualsTheGoldenFile) {
  const std::string golden = Golden();
  ASSERT_EQ(golden.size(), 41532u);  // kept out of git's line-end conversion
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes.size(), 41532u);
  EXPECT_TRUE(bytes == golden);
  // The last section is followed by an empty line, and every byte is printable ASCII or part of a
  // line end.
  EXPECT_TRUE(bytes.ends_with("[END_ANIMATED_DECORS]\r\n\r\n"));
  for (char c : bytes) {
    ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
  }
  // The same model saved twice gives the same bytes.
  EXPECT_TRUE(Bytes() == bytes);
}

TEST_F(Writer_Test, WorkedLines) {
  // The aggregate orders are X, Y, Door_Button, Door_Orientation, Door_Kind, Door_Lock, then a
  // seventh field that is not written; so button 1 gives wB, orientation 1 gives H and lock 1
  // gives uL.
  Doors[1][1] = {5, 7, 1, 1, "01", 1, 1};
  // Stairs go X, Y, Facing, Destination_Facing, Destination_X, Destination_Y, Destination_Level,
  // Stair_Type; facing 1 gives fN, destination facing 2 gives dS and type 2 gives tD.
  Stairs[2][12] = {15, 3, 1, 2, 15, 4, 3, 2};
  Alcoves[1][100] = {30, 30, 4, {"02", "00", "00", "00", "06"}};
  Static_Decors[50][7] = {10, 9, "01"};
  // The third field, 1 here, does not appear in the line: only level, slot, X, Y and code are
  // written.
  Animated_Decors[3][2] = {1, 30, 1, "01"};
  EXPECT_EQ(List("DOORS"), std::vector<std::string>{"01:001:05:07:H:wB:uL:01"});
  EXPECT_EQ(List("STAIRS"), std::vector<std::string>{"02:012:15:03:fN:15:04:03:dS:tD"});
  EXPECT_EQ(List("ALCOVES"), std::vector<std::string>{"01:100:30:30:fE:02.00.00.00.06"});
  EXPECT_EQ(List("STATIC_DECORS"), std::vector<std::string>{"50:007:10:09:01"});
  EXPECT_EQ(List("ANIMATED_DECORS"), std::vector<std::string>{"03:002:01:30:01"});
}

TEST_F(Writer_Test, TokensOfEveryField) {
  // Orientation 2 gives V, button 0 gives nB and lock 5 gives Lo; facings 1 to 4 map to N, S, W,
  // E, and stair type 1 gives tU.
  Doors[4][3] = {2, 3, 0, 2, "02", 5, 1};
  Stairs[4][3] = {2, 3, 2, 3, 30, 29, 50, 1};
  Stairs[4][4] = {2, 4, 3, 4, 1, 1, 1, 2};
  Stairs[4][5] = {2, 5, 4, 1, 1, 1, 1, 2};
  Alcoves[4][3] = {2, 3, 1, {"03", "04", "05", "06", "00"}};
  Alcoves[4][4] = {2, 4, 2, {"00", "00", "00", "00", "00"}};
  Alcoves[4][5] = {2, 5, 3, {"00", "00", "00", "00", "00"}};
  EXPECT_EQ(List("DOORS"), std::vector<std::string>{"04:003:02:03:V:nB:Lo:02"});
  EXPECT_EQ(List("STAIRS"), (std::vector<std::string>{"04:003:02:03:fS:30:29:50:dW:tU",
                                                      "04:004:02:04:fW:01:01:01:dE:tD",
                                                      "04:005:02:05:fE:01:01:01:dN:tD"}));
  EXPECT_EQ(List("ALCOVES"), (std::vector<std::string>{"04:003:02:03:fN:03.04.05.06.00",
                                                       "04:004:02:04:fS:00.00.00.00.00",
                                                       "04:005:02:05:fW:00.00.00.00.00"}));
}

TEST_F(Writer_Test, SlotFieldsAndDestinationLevels) {
  struct Case {
    int slot;
    const char* field;
  };
  for (const Case& k : std::vector<Case>{{9, "009"}, {10, "010"}, {99, "099"}, {100, "100"}, {1, "001"}}) {
    // Rerunning SetUp resets the model, so each case writes exactly one record per list.
    SetUp();
    Doors[6][k.slot] = {3, 4, 1, 1, "01", 1, 1};
    Stairs[6][k.slot] = {3, 4, 1, 1, 3, 4, 7, 1};
    Alcoves[6][k.slot] = {3, 4, 1, {"00", "00", "00", "00", "00"}};
    Static_Decors[6][k.slot] = {3, 4, "01"};
    Animated_Decors[6][k.slot] = {3, 4, 1, "01"};
    for (const char* list : {"DOORS", "STAIRS", "ALCOVES", "STATIC_DECORS", "ANIMATED_DECORS"}) {
      const std::vector<std::string> records = List(list);
      ASSERT_EQ(records.size(), 1u) << list;
      // The slot field is padded to three digits (9 gives "009") and the level to two.
      EXPECT_EQ(records[0].substr(3, 3), k.field) << list;
      EXPECT_EQ(records[0].substr(0, 2), "06");
    }
  }
  // Slot 1 is left from the last case; the destination level sits after "06:001:03:04:fN:03:04:",
  // at offset 22.
  Stairs[6][1].Destination_Level = 45;
  EXPECT_EQ(List("STAIRS")[0].substr(22, 2), "45");
  Stairs[6][1].Destination_Level = 7;
  EXPECT_EQ(List("STAIRS")[0].substr(22, 2), "07");
}

TEST_F(Writer_Test, BytesPerRecord) {
  const std::size_t empty = Bytes().size();
  Doors[1][1] = {5, 5, 1, 1, "01", 1, 1};
  EXPECT_EQ(Bytes().size(), empty + 25);
  Stairs[1][1] = {5, 5, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(Bytes().size(), empty + 25 + 32);
  Alcoves[1][1] = {5, 5, 1, {"00", "00", "00", "00", "00"}};
  EXPECT_EQ(Bytes().size(), empty + 25 + 32 + 32);
  Static_Decors[1][1] = {5, 5, "01"};
  Animated_Decors[1][1] = {5, 5, 1, "01"};
  EXPECT_EQ(Bytes().size(), empty + 25 + 32 + 32 + 17 + 17);
  for (const char* list : {"DOORS", "STAIRS", "ALCOVES", "STATIC_DECORS", "ANIMATED_DECORS"}) {
    const std::size_t width = List(list)[0].size();
    EXPECT_EQ(width, std::string(list) == "DOORS" ? 23u : std::string(list).ends_with("DECORS") ? 15u : 30u);
  }
}

TEST_F(Writer_Test, OrderByLevelAndSlotWithoutGaps) {
  // Output follows level, then slot, not the order of assignment; a slot with X or Y at 0 writes
  // nothing, whatever its other fields hold.
  Doors[2][5] = {9, 9, 1, 1, "01", 1, 1};  // placed first
  Doors[1][1] = {8, 8, 1, 1, "01", 1, 1};  // placed later
  Doors[1][3] = {7, 7, 1, 1, "01", 1, 1};
  // An erased slot between them: X and Y 0, every other field as erasing leaves it.
  Doors[1][2] = {0, 0, 1, 1, "01", 1, 1};
  // X or Y 0 alone is a free slot too.
  Doors[1][4] = {0, 6, 1, 1, "01", 1, 1};
  Doors[1][5] = {6, 0, 1, 1, "01", 1, 1};
  EXPECT_EQ(List("DOORS"), (std::vector<std::string>{"01:001:08:08:H:wB:uL:01", "01:003:07:07:H:wB:uL:01",
                                                     "02:005:09:09:H:wB:uL:01"}));
}

TEST_F(Writer_Test, TwoDoorsOnOneCell) {
  // Two doors on one cell both stay in the file, each in its own slot.
  Doors[3][2] = {4, 4, 1, 1, "01", 1, 1};
  Doors[3][7] = {4, 4, 0, 2, "02", 5, 1};
  EXPECT_EQ(List("DOORS"), (std::vector<std::string>{"03:002:04:04:H:wB:uL:01", "03:007:04:04:V:nB:Lo:02"}));
}

TEST_F(Writer_Test, ASideTakesItsMapColumns) {
  Level_Map[3][4][2][3] = "05";
  const std::vector<std::string> lines = Lines();
  // "[PARTY]", four values, an empty line, "[LEVELS]": level 1 starts at line 7.
  const std::size_t level3_row2 = 7 + 2 * 33 + 2;
  const std::string& row = lines[level3_row2];
  // 256 characters is 32 cells × 4 sides × 2; cell X 4, side 3 starts at (4 × 4 + 3 − 1) × 2 = 36,
  // with sides 2 and 4 on either side of it.
  ASSERT_EQ(row.size(), 256u);
  EXPECT_EQ(row.substr(36, 2), "05");  // columns 37 and 38
  EXPECT_EQ(row.substr(34, 2), "00");
  EXPECT_EQ(row.substr(38, 2), "00");
  EXPECT_EQ(lines[level3_row2 - 1].substr(36, 2), "00");
  EXPECT_EQ(lines[7 + 32], "");  // the empty line after level 1
}

TEST_F(Writer_Test, Level6WallsStayOutObjectsGoIn) {
  const std::string empty = Bytes();
  // Painting walls on levels 6 and 50 leaves the bytes unchanged, while their doors and stairs
  // still appear in the lists.
  Level_Map[6][5][5][1] = "03";
  Level_Map[50][31][0][2] = "06";
  EXPECT_TRUE(Bytes() == empty);
  Doors[6][1] = {5, 5, 1, 1, "01", 1, 1};
  Stairs[50][1] = {5, 5, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(List("DOORS"), std::vector<std::string>{"06:001:05:05:H:wB:uL:01"});
  EXPECT_EQ(List("STAIRS")[0].substr(0, 2), "50");
}

TEST_F(Writer_Test, PartyStart) {
  // Party_Start runs X, Y, Level, Direction; X and Y are padded to two digits while Direction is
  // written as a single digit.
  Party_Start = {30, 9, 50, 4};
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"[PARTY]", "Start Level:50", "Position X:30", "Position Y:09",
                                      "Direction:4", "", "[LEVELS]"}));
}

TEST_F(Writer_Test, AValueWithoutATokenRefusesTheSave) {
  struct Case {
    std::function<void()> spoil;
    const char* kind;
    int level, slot;
    const char* field;
  };
  // Walls and the party start report slot 0, and the party start reports level 0 as well; Field
  // names the member, an item number or a map side.
  const std::vector<Case> cases = {
      {[] { Doors[12][3] = {4, 4, 1, 0, "01", 1, 1}; }, "door", 12, 3, "Door_Orientation"},
      {[] { Doors[1][1] = {4, 4, 1, 1, "01", 0, 0}; }, "door", 1, 1, "Door_Lock"},
      {[] { Doors[1][1] = {4, 4, 2, 1, "01", 1, 1}; }, "door", 1, 1, "Door_Button"},
      {[] { Doors[1][1] = {4, 4, 1, 1, "03", 1, 1}; }, "door", 1, 1, "Door_Kind"},
      {[] { Doors[1][1] = {31, 4, 1, 1, "01", 1, 1}; }, "door", 1, 1, "X"},
      {[] { Stairs[9][100] = {4, 4, 1, 1, 1, 1, 0, 1}; }, "stair", 9, 100, "Destination_Level"},
      {[] { Stairs[9][1] = {4, 4, 1, 1, 31, 1, 1, 1}; }, "stair", 9, 1, "Destination_X"},
      {[] { Stairs[9][1] = {4, 4, 5, 1, 1, 1, 1, 1}; }, "stair", 9, 1, "Facing"},
      {[] { Stairs[9][1] = {4, 4, 1, 0, 1, 1, 1, 1}; }, "stair", 9, 1, "Destination_Facing"},
      {[] { Stairs[9][1] = {4, 4, 1, 1, 1, 1, 1, 3}; }, "stair", 9, 1, "Stair_Type"},
      {[] { Alcoves[2][5] = {4, 40, 1, {"00", "00", "00", "00", "00"}}; }, "alcove", 2, 5, "Y"},
      {[] { Alcoves[2][5] = {4, 4, 1, {"00", "00", "01", "00", "00"}}; }, "alcove", 2, 5, "item 3"},
      {[] { Alcoves[2][5] = {4, 4, 1, {"00", "00", "00", "00", ""}}; }, "alcove", 2, 5, "item 5"},
      {[] { Static_Decors[7][8] = {4, 4, "00"}; }, "static decoration", 7, 8, "Decor_Code"},
      {[] { Animated_Decors[7][8] = {4, 4, 1, "02"}; }, "animated decoration", 7, 8, "Decor_Code"},
      {[] { Party_Start.X = 0; }, "party start", 0, 0, "X"},
      {[] { Party_Start.Level = 51; }, "party start", 0, 0, "Level"},
      {[] { Party_Start.Direction = 0; }, "party start", 0, 0, "Direction"},
      {[] { Level_Map[5][31][31][4] = "99"; }, "wall", 5, 0, "side 4"},
      {[] { Level_Map[2][3][3][1] = ""; }, "wall", 2, 0, "side 1"},
  };
  // Each case starts from a reset model and spoils one value; a refused write returns no bytes and
  // names the kind, level, slot and field.
  for (const Case& k : cases) {
    SetUp();
    k.spoil();
    const Write_Result r = Write_Adventure_File();
    EXPECT_FALSE(r.Written) << k.kind << " " << k.field;
    EXPECT_TRUE(r.Bytes.empty());
    EXPECT_EQ(r.Refused.Kind, k.kind);
    EXPECT_EQ(r.Refused.Level, k.level) << k.kind << " " << k.field;
    EXPECT_EQ(r.Refused.Slot, k.slot) << k.kind << " " << k.field;
    EXPECT_EQ(r.Refused.Field, k.field);
    EXPECT_NE(r.Refused.Message.find(k.kind), std::string::npos) << r.Refused.Message;
  }
  // The message names the slot and the level.
  SetUp();
  Doors[12][3] = {4, 4, 1, 0, "01", 1, 1};
  EXPECT_EQ(Write_Adventure_File().Refused.Message,
            "The adventure was not saved: the door in slot 3 of level 12 holds Door_Orientation 0, "
            "which the adventure file cannot hold.");
}

TEST_F(Writer_Test, LevelsWithUnsavedWalls) {
  // Levels 6, 17 and 50 are reported while level 3 is not, matching the file holding walls only
  // for the low levels; the list comes back in ascending order.
  EXPECT_TRUE(Levels_With_Unsaved_Walls().empty());
  Level_Map[3][5][5][1] = "01";   // saved with the file
  Level_Map[6][5][5][1] = "01";
  // The start code at (0,0) is "01", so "02" there counts as a change.
  Level_Map[17][0][0][2] = "02";  // the ring repainted with the other plain wall
  Level_Map[50][31][31][4] = "01";
  Level_Map[40][30][30][3] = "00";  // as the game builds it: no difference
  EXPECT_EQ(Levels_With_Unsaved_Walls(), (std::vector<int>{6, 17, 50}));
  // Painting a ring cell with the code it already has is no difference.
  Level_Map[17][0][0][2] = "01";
  EXPECT_EQ(Levels_With_Unsaved_Walls(), (std::vector<int>{6, 50}));
}

// The start map, written out: a ring whose plain wall follows the cell's parity
// along it (the columns' rule at the corners), open floor inside.
TEST_F(Writer_Test, StartWallCodeIsTheDefaultMap) {
  // Along a row a ring cell takes "01" for an even X and "02" for an odd one, and down a column
  // the same by Y; the corners follow Y, so (31,0) is "01" and (0,31) is "02".
  const std::string row_0_codes =
      "01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 01";
  const std::string row_31_codes =
      "02 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02";
  const std::string column_codes =
      "01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02 01 02";
  struct Cell {
    int x, y;
    const char* code;
  } const cells[] = {
      {0, 0, "01"},  {31, 0, "01"},  {0, 31, "02"}, {31, 31, "02"},  // the corners
      {1, 0, "02"},  {2, 0, "01"},   {30, 0, "01"}, {1, 31, "02"},  {30, 31, "01"},
      {0, 1, "02"},  {0, 2, "01"},   {0, 30, "01"}, {31, 1, "02"},  {31, 30, "01"},
      {1, 1, "00"},  {30, 30, "00"}, {1, 30, "00"}, {30, 1, "00"},  {15, 16, "00"},
  };
  // The writer reads the same routine to tell painted walls from start walls.
  for (const Cell& c : cells) EXPECT_STREQ(Init_Levels::Start_Wall_Code(c.x, c.y), c.code) << c.x << "," << c.y;
  for (int level : {1, 6, 50}) {
    SCOPED_TRACE(level);
    for (const Cell& c : cells) {
      for (int side = 1; side <= 4; ++side) {
        EXPECT_EQ(Level_Map[level][c.x][c.y][side].Str(), c.code) << c.x << "," << c.y << " side " << side;
      }
    }
    for (int side = 1; side <= 4; ++side) {
      std::string row_0, row_31, column_0, column_31;
      // The codes are joined with single spaces so that each side's ring reads as one string to
      // compare.
      for (int i = 0; i <= 31; ++i) {
        const char* gap = i ? " " : "";
        row_0 += gap + Level_Map[level][i][0][side].Str();
        row_31 += gap + Level_Map[level][i][31][side].Str();
        column_0 += gap + Level_Map[level][0][i][side].Str();
        column_31 += gap + Level_Map[level][31][i][side].Str();
      }
      EXPECT_EQ(row_0, row_0_codes) << "side " << side;
      EXPECT_EQ(row_31, row_31_codes) << "side " << side;
      EXPECT_EQ(column_0, column_codes) << "side " << side;
      EXPECT_EQ(column_31, column_codes) << "side " << side;
      for (int x = 1; x <= 30; ++x) {
        for (int y = 1; y <= 30; ++y) {
          ASSERT_EQ(Level_Map[level][x][y][side].Str(), "00") << x << "," << y << " side " << side;
        }
      }
    }
  }
}

}  // namespace
}  // namespace editor_test
