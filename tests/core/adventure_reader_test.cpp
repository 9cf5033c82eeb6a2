// The adventure reader on editor-made files, reloads and damaged files.
#include "core/adventure_reader.h"

#include "core/interface_panels.h"
#include "core/world_state.h"
#include "core_fixtures.h"
#include "platform/platform.h"

namespace {

using namespace core_test;
using namespace std::string_literals;

// Each test starts from Fresh_World; Load writes the bytes exactly as given under the name the
// reader opens, then runs the reader, so a bare Load_Adventure() later rereads the last bytes
// written.
class Adventure_Reader : public ::testing::Test {
 protected:
  void SetUp() override { Fresh_World(); }
  void Load(const std::string& bytes) {
    Write_File("Adventure.txt", bytes);
    Load_Adventure();
  }
  Temp_Folder folder;
};

// The editor's own example lines, one of each list.
TEST_F(Adventure_Reader, ReadsTheEditorsExampleLines) {
  Adventure_Text adventure;
  // Fields are level 01, slot 001, X 05, Y 07, then tokens: "H" reads as orientation 1, "wB" as
  // button 1, "uL" as state 1, and "01" is kept as the kind text.
  adventure.Doors = {"01:001:05:07:H:wB:uL:01"};
  // Level 02, slot 012, at (15, 3); "fN" gives North, then destination (15, 4) on level 03, "dS"
  // gives South as the destination facing, and "tD" gives stair type 2.
  adventure.Stairs = {"02:012:15:03:fN:15:04:03:dS:tD"};
  // "fE" gives East; the five items are dot-separated and stored as two-character texts, "00"
  // included.
  adventure.Alcoves = {"01:100:30:30:fE:02.00.00.00.06"};
  adventure.Static_Decors = {"50:007:10:09:01"};
  adventure.Animated_Decors = {"03:002:04:05:01"};
  Load(adventure.Text());

  const Door& door = Doors[1][1];
  EXPECT_EQ(door.X, 5);
  EXPECT_EQ(door.Y, 7);
  EXPECT_EQ(door.Door_Orientation, 1);
  EXPECT_EQ(door.Door_Button, 1);
  EXPECT_EQ(door.Door_State, 1);
  EXPECT_EQ(door.Door_Kind, "01");

  const Stair& stair = Stairs[2][12];
  EXPECT_EQ(stair.X, 15);
  EXPECT_EQ(stair.Y, 3);
  EXPECT_EQ(stair.Facing, North);
  EXPECT_EQ(stair.Destination_X, 15);
  EXPECT_EQ(stair.Destination_Y, 4);
  EXPECT_EQ(stair.Destination_Level, 3);
  EXPECT_EQ(stair.Destination_Facing, South);
  EXPECT_EQ(stair.Stair_Type, 2);

  const Alcove& alcove = Alcoves[1][100];
  EXPECT_EQ(alcove.X, 30);
  EXPECT_EQ(alcove.Y, 30);
  EXPECT_EQ(alcove.Facing, East);
  const char* items[5] = {"02", "00", "00", "00", "06"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(alcove.Items[i], items[i]) << i;

  EXPECT_EQ(Static_Decors[50][7].X, 10);
  EXPECT_EQ(Static_Decors[50][7].Y, 9);
  EXPECT_EQ(Static_Decors[50][7].Decor_Code, "01");

  // The frame is changed in memory and the same file is read again with the party section skipped;
  // the decoration's line resets the frame to 1.
  Animated_Decors[3][2].Frame = 6;
  Skip_Party_Section = 1;
  Load_Adventure();
  EXPECT_EQ(Animated_Decors[3][2].X, 4);
  EXPECT_EQ(Animated_Decors[3][2].Frame, 1) << "a read line sets the frame back to 1";

  // After complete lists the debug values show the ending level 0.
  EXPECT_EQ(Dummy_line, "0");
  // Debug_line02 holds 7 here, the slot of the static decoration line.
  EXPECT_EQ(Debug_line01, "0");
  EXPECT_EQ(Debug_line02, "7");
  EXPECT_EQ(Debug_line03, "0");
  EXPECT_EQ(Debug_line04, "0");
}

TEST_F(Adventure_Reader, PartyAndMapOfAWholeFile) {
  Adventure_Text adventure;
  adventure.Party = {"Start Level:02", "Position X:17", "Position Y:09", "Direction:4"};
  // Each entry is {level, x, y, side, code}, so {3, 4, 2, 3, "05"} is checked as
  // Level_Map[3][4][2][3].
  adventure.Sides = {{3, 4, 2, 3, "05"}, {1, 0, 0, 1, "06"}, {5, 31, 31, 4, "04"}};
  Load(adventure.Text());

  EXPECT_EQ(Party.Level, 2);
  EXPECT_EQ(Party.X, 17);
  EXPECT_EQ(Party.Y, 9);
  EXPECT_EQ(Party.Facing, East);
  EXPECT_EQ(Current_Wallset, "03") << "the set of the start level";
  EXPECT_EQ(Level_Map[3][4][2][3], "05");
  EXPECT_EQ(Level_Map[1][0][0][1], "06");
  EXPECT_EQ(Level_Map[5][31][31][4], "04");
  // Level 1's side 2 was not listed but reads "00", while level 6 keeps "01"; side 0 is never
  // filled.
  EXPECT_EQ(Level_Map[1][0][0][2], "00") << "the file's map replaces the ring";
  EXPECT_EQ(Level_Map[6][0][0][1], "01") << "levels after 5 keep the default";
  EXPECT_TRUE(Level_Map[1][0][0][0].Empty());
}

// F12 passes the party section over and reads the rest again; nothing that left
// the file is cleared.
TEST_F(Adventure_Reader, ReloadKeepsThePartyAndWhatLeftTheFile) {
  Adventure_Text adventure;
  adventure.Party[0] = "Start Level:04";
  adventure.Doors = {"01:003:05:07:V:nB:Lo:02"};
  Load(adventure.Text());
  ASSERT_EQ(Party.Level, 4);

  // The party and a door's state change in memory before the reload; skipping the party section
  // keeps the first two, and the reload neither removes door slot 3 nor resets its state.
  Party.Level = 3;
  Party.X = 9;
  Doors[1][3].Door_State = 2;  // opened meanwhile
  adventure.Doors = {"01:004:06:07:H:wB:uL:01"};
  adventure.Sides = {{2, 1, 1, 1, "03"}};
  Skip_Party_Section = 1;
  Load(adventure.Text());

  EXPECT_EQ(Party.Level, 3);
  EXPECT_EQ(Party.X, 9);
  EXPECT_EQ(Doors[1][3].X, 5) << "a door removed from the file stays";
  EXPECT_EQ(Doors[1][3].Door_State, 2);
  EXPECT_EQ(Doors[1][4].X, 6);
  EXPECT_EQ(Level_Map[2][1][1][1], "03");
}

TEST_F(Adventure_Reader, FieldsAndTokens) {
  Adventure_Text adventure;
  // "0A" reads as 0: the edge row, taken as read.
  adventure.Party = {"Start Level:$F", "Position X: 8", "Position Y:0A", "Direction:2"};
  // Both lines use slot 1: the second line's X (6) is stored, but its unknown tokens leave
  // orientation 1, button 1, state 5 and kind "02" from the first line.
  adventure.Doors = {"01:001:05:07:H:wB:Lo:02", "01:001:06:08:X:zz:qq:03"};
  // "fQ" is no facing token, so Facing reads 0; item "99" is stored even though no item uses it.
  adventure.Alcoves = {"01:002:03:03:fQ:99.01.00.00.05"};
  Load(adventure.Text());

  EXPECT_EQ(Party.Level, 15);
  EXPECT_EQ(Party.X, 8);
  EXPECT_EQ(Party.Y, 0);
  EXPECT_EQ(Party.Facing, South);
  const Door& door = Doors[1][1];
  EXPECT_EQ(door.X, 6) << "numbers of the second line are stored";
  EXPECT_EQ(door.Door_Orientation, 1) << "an unknown token keeps the earlier value";
  EXPECT_EQ(door.Door_Button, 1);
  EXPECT_EQ(door.Door_State, 5);
  EXPECT_EQ(door.Door_Kind, "02");
  EXPECT_EQ(Alcoves[1][2].Facing, 0);
  EXPECT_EQ(Alcoves[1][2].Items[0], "99") << "items are stored as read";
}

// The map's edge cells, 0 and 31, are taken as read; the first frame brings the
// party onto the floor beside them. Values off the map, and a level or a facing
// the party cannot take, are refused.
TEST_F(Adventure_Reader, PartyPositionOnTheEdgeAndBeyond) {
  const struct {
    const char* level;
    const char* x;
    const char* y;
    const char* facing;
    int read_x, read_y, read_level, read_facing;
  } cases[] = {
      {"03", "31", "00", "4", 31, 0, 3, East},   {"50", "00", "31", "3", 0, 31, 50, West},
      {"03", "32", "-1", "4", 2, 2, 3, East},    {"00", "05", "05", "0", 5, 5, 1, North},
      {"51", "05", "05", "5", 5, 5, 1, North},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "," + c.y);
    // The world is rebuilt every round, so a refused value shows the default rather than the
    // previous case's value.
    Create_World_Tables();
    Init_New_Game();
    Init_World();
    Adventure_Text adventure;
    adventure.Party = {std::string("Start Level:") + c.level, std::string("Position X:") + c.x,
                       std::string("Position Y:") + c.y, std::string("Direction:") + c.facing};
    Load(adventure.Text());
    EXPECT_EQ(std::make_tuple(Party.X, Party.Y, Party.Level, Party.Facing),
              std::make_tuple(c.read_x, c.read_y, c.read_level, c.read_facing));
  }
}

// Values the world has no place for: list lines are read whole and dropped,
// party values are not taken, and reading goes on with the next line.
TEST_F(Adventure_Reader, ValuesOutsideTheTablesAreDropped) {
  Adventure_Text adventure;
  // Every party value is out of range, so all four keep their defaults: level 1, (2, 2), North.
  adventure.Party = {"Start Level:51", "Position X:32", "Position Y:-3", "Direction:5"};
  // Level 51, level -1, slot 101, slot 999 and slot "$FF" are dropped; only slot 002 on level 01
  // survives, and the loop below checks every level 0..50 and slot 0..100.
  adventure.Doors = {"51:001:05:07:H:wB:uL:01", "-1:001:05:07:H:wB:uL:01",
                     "01:101:05:07:H:wB:uL:01", "01:999:05:07:H:wB:uL:01",
                     "01:$FF:05:07:H:wB:uL:01", "01:002:05:07:H:wB:uL:01"};
  // Destination levels 51 and 00 drop their whole line, while 50 is accepted.
  adventure.Stairs = {"01:001:02:03:fN:04:05:51:dS:tD", "01:002:02:03:fN:04:05:00:dS:tD",
                      "01:003:02:03:fN:04:05:50:dS:tU"};
  adventure.Static_Decors = {"01:004:03:03:01", "99:099:05:05:01"};
  Load(adventure.Text());

  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Party.X, 2);
  EXPECT_EQ(Party.Y, 2);
  EXPECT_EQ(Party.Facing, North);
  for (int level = 0; level <= 50; ++level)
    for (int slot = 0; slot <= 100; ++slot) {
      const bool kept = level == 1 && slot == 2;
      EXPECT_EQ(Doors[level][slot].X != 0, kept) << level << ":" << slot;
    }
  EXPECT_EQ(Stairs[1][1].X, 0);
  EXPECT_EQ(Stairs[1][2].X, 0);
  EXPECT_EQ(Stairs[1][3].Destination_Level, 50);
  // "4" is the slot of the kept static decoration line, because the dropped "99:099" line leaves
  // it unchanged.
  EXPECT_EQ(Debug_line02, "4") << "a dropped line moves no cursor";
}

TEST_F(Adventure_Reader, EmptyListAndSectionsInAnyOrder) {
  // Includes an empty list, blank lines between sections, a party section after the lists, and a
  // second [DOORS] section that still adds its line.
  Load("[DOORS]\r\n[END_DOORS]\r\n\r\n"
       "[STATIC_DECORS]\r\n01:009:07:08:01\r\n[END_STATIC_DECORS]\r\n"
       "[PARTY]\r\nStart Level:03\r\nPosition X:05\r\nPosition Y:06\r\nDirection:3\r\n\r\n"
       "[DOORS]\r\n02:001:05:07:H:wB:uL:01\r\n[END_DOORS]\r\n");
  EXPECT_EQ(Doors[2][1].X, 5);
  EXPECT_EQ(Static_Decors[1][9].X, 7);
  EXPECT_EQ(Party.Level, 3);
  EXPECT_EQ(Party.Facing, West);
  EXPECT_EQ(Debug_line02, "9");
  EXPECT_EQ(Debug_line03, "0") << "X of level 0, slot 9";
}

TEST_F(Adventure_Reader, CompassTurnsUnlessItShowsTheFacing) {
  Load("");
  EXPECT_EQ(Compass.Spin, 0);
  // Each of the 20 reloads with West set and compass frame 1 must give a spin of 1 or 2; frame 19
  // with West still set gives 0.
  for (int i = 0; i < 20; ++i) {
    Party.Facing = West;
    Compass.Frame = 1;
    Load_Adventure();
    EXPECT_TRUE(Compass.Spin == 1 || Compass.Spin == 2) << int{Compass.Spin};
  }
  Compass.Frame = 19;
  Load_Adventure();
  EXPECT_EQ(Compass.Spin, 0);
}

// Damaged files of every kind are read without a crash and without a read or
// write outside a table (the sanitizer build checks the latter).
TEST_F(Adventure_Reader, DamagedFiles) {
  const std::string whole = Adventure_Text{}.Text();
  const auto replace_all = [](std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
      text.replace(at, from.size(), to);
    return text;
  };
  std::string binary;
  // A fixed seed makes the 200,000 random bytes the same on every run.
  std::mt19937 random(7);
  for (int i = 0; i < 200'000; ++i) binary += static_cast<char>(random() & 255);
  std::string megabytes = "[DOORS]\r\n";
  while (megabytes.size() < 3'000'000) megabytes += "01:001:05:07:H:wB:uL:01\r\n";
  const struct {
    const char* name;
    std::string bytes;
    // Party.Level is set to 2 before each load, so an expected 2 means the read left the level
    // alone.
    int party_level;  // after the read
  } cases[] = {
      {"cut in the party section", "[PARTY]\r\nStart Level:07\r\nPosi", 7},
      {"cut in the map", whole.substr(0, 20'000), 1},
      {"cut in a door line", "[DOORS]\r\n01:001:05:0", 2},
      {"LF line ends", replace_all("[PARTY]\r\nStart Level:05\r\nPosition X:1\r\n", "\r\n", "\n"), 5},
      {"CR line ends", replace_all("[PARTY]\r\nStart Level:06\r\n", "\r\n", "\r"), 6},
      {"LF in the map", replace_all(whole, "\r\n", "\n"), 1},
      {"byte-order mark", "\xEF\xBB\xBF[PARTY]\r\nStart Level:09\r\n", 2},
      {"zero bytes", "[PARTY]\0Start Level:08\0\0\0\0\0[DOORS]\0"s, 8},
      {"binary data", binary, 2},
      {"megabytes of list lines", megabytes, 2},
      {"a header alone", "[LEVELS]", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh_World();
    Party.Level = 2;
    Load(c.bytes);
    // For the random bytes, only the absence of a crash and of any out-of-table access is checked.
    if (std::string(c.name) != "binary data") {
      EXPECT_EQ(Party.Level, c.party_level);
    }
  }
  Fresh_World();
  // When the file is cut at 20,000 bytes, the map's later fields are stored empty, while level 1's
  // side 1 still reads "00".
  Load(whole.substr(0, 20'000));
  EXPECT_TRUE(Level_Map[5][0][0][1].Empty()) << "fields past the end are stored empty";
  EXPECT_EQ(Level_Map[1][0][0][1], "00");
}

TEST_F(Adventure_Reader, FileThatCannotBeOpenedReadsAsEmpty) {
  // A directory with the file's name cannot be read as a file; the reader treats it as empty,
  // leaving level 1 and Dummy_line "0".
  std::filesystem::create_directory("Adventure.txt");
  Load_Adventure();
  EXPECT_EQ(Party.Level, 1);
  EXPECT_EQ(Dummy_line, "0");
}

TEST_F(Adventure_Reader, ReadCharsTakesWholeCountsOnly) {
  // Seven bytes with a zero byte at index 2.
  Write_File("chars.bin", std::string("ab\0dxyz", 7));
  File* file = file_open_rw("chars.bin");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Read_Chars(file, 2), "ab");
  // The next two bytes are the zero byte and 'd', so the text is empty.
  EXPECT_EQ(Read_Chars(file, 2), "") << "a zero byte ends the text";
  EXPECT_EQ(Read_Chars(file, 0), "");
  EXPECT_EQ(Read_Chars(file, 4096), "") << "more than the buffer holds";
  // At most three bytes are left after the first four, fewer than the five asked for.
  EXPECT_EQ(Read_Chars(file, 5), "") << "fewer bytes came";
  file_close(file);
}

}  // namespace
