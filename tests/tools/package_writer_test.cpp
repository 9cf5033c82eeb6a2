/*
 * Checks Write_Package against the library's own reader, Package_List and Package_Load_Entry. Each
 * test starts with Package_Init and a fresh folder named after the test. One test writes both
 * package versions from a mixed input set and reads every entry back, also checking the packed
 * flags, the folder prefix, case-free lookup and the file size. The other feeds invalid inputs and
 * checks that the write fails with an error message while the earlier package stays readable.
 */
#include "package_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

class Package_Writer_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Package_Init();
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("grvk_writer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Copies the entry's bytes and frees the block. A missing entry and an empty entry both give an
// empty vector.
Bytes Load(const std::string& path, const std::string& name) {
  Package_Block block = Package_Load_Entry(path, name);
  Bytes bytes;
  if (block.Data != nullptr) bytes.assign(block.Data, block.Data + block.Size);
  Package_Free_Entry(block);
  return bytes;
}

std::vector<Package_Input> Mixed_Inputs() {
  // The fixed seed keeps the noise, and so the packing decisions, the same on every run.
  std::mt19937 rng(7);
  Bytes noise(3000);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(rng());
  Bytes key_area(51000, 0);  // whole magenta pixels
  // 51000 is a multiple of 3, so the last i is 50997 and i + 2 = 50999 stays in range.
  for (std::size_t i = 0; i < key_area.size(); i += 3) key_area[i] = key_area[i + 2] = 0xFF;
  return {{"Panel.bmp", key_area, ""},
          {"Noise.wav", noise, ""},
          {"Tiny.bmp", {1, 2, 3}, ""},
          {"Empty.txt", {}, ""},
          {"Name.bmp", Bytes(1000, 9), "Sub\\"}};
}

TEST_F(Package_Writer_Test, BothVersionsReadBackThroughTheReader) {
  for (Package_Version version : {Package_Version::VBin4, Package_Version::VBin}) {
    const std::string path = Path(version == Package_Version::VBin4 ? "four.bin" : "plain.bin");
    std::vector<Package_Input> inputs = Mixed_Inputs();
    Package_Write_Result result = Write_Package(path, inputs, version);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));

    Package_Listing listing;
    ASSERT_TRUE(Package_List(path, listing));
    EXPECT_EQ(listing.Version, version);
    ASSERT_EQ(listing.Entries.size(), inputs.size());
    // Packed only where that is smaller: the key area, not the noise or the tiny entries.
    EXPECT_EQ(listing.Entries[0].Packed, 1);
    EXPECT_LT(listing.Entries[0].Stored_Size, 1000u);
    EXPECT_EQ(listing.Entries[1].Packed, 0);
    EXPECT_EQ(listing.Entries[2].Packed, 0);
    EXPECT_EQ(listing.Entries[3].Packed, 0);
    // The two packed entries are 0 and 4; entry 4 is 1000 equal bytes.
    EXPECT_EQ(result.Packed_Entries, 2u);
    EXPECT_EQ(listing.Entries[4].Folder, "Sub\\");
    for (const Package_Input& input : inputs) {
      // A foldered entry is found by folder and name joined, here "Sub\\Name.bmp".
      EXPECT_EQ(Load(path, input.Folder + input.Name), input.Bytes) << input.Name;
    }
    EXPECT_EQ(Load(path, "PANEL.BMP"), inputs[0].Bytes);
    // The file ends exactly at Data_Start plus the stored bytes the writer reports.
    EXPECT_EQ(std::filesystem::file_size(path),
              static_cast<std::uintmax_t>(listing.Data_Start) + result.Stored_Bytes);
  }
}

TEST_F(Package_Writer_Test, RefusesBadInputsAndKeepsTheOldFile) {
  const std::string path = Path("kept.bin");
  // A valid package written first; every failed write below must leave it readable.
  ASSERT_TRUE(Write_Package(path, {{"Old.bmp", {1, 2, 3, 4}, ""}}).Ok);
  struct Case {
    const char* Name;
    std::vector<Package_Input> Inputs;
  };
  // In the last case, folder "A" plus name "b" makes "Ab", which equals "ab" without case.
  const std::vector<Case> cases = {
      {"empty name", {{"", {1}, ""}}},
      {"CR in a name", {{"a\rb", {1}, ""}}},
      {"LF in a folder", {{"a", {1}, "x\n"}}},
      {"NUL in a name", {{std::string("a\0b", 3), {1}, ""}}},
      {"non-ASCII name", {{"\xE9t\xE9", {1}, ""}}},
      {"names equal without case", {{"Panel.bmp", {1}, ""}, {"PANEL.BMP", {2}, ""}}},
      {"folder and name equal to a name", {{"ab", {1}, ""}, {"b", {2}, "A"}}},
  };
  for (const Case& c : cases) {
    Package_Write_Result result = Write_Package(path, c.Inputs);
    EXPECT_FALSE(result.Ok) << c.Name;
    EXPECT_FALSE(result.Error.empty()) << c.Name;
    EXPECT_EQ(Load(path, "Old.bmp"), (Bytes{1, 2, 3, 4})) << c.Name;
  }
  // A path whose folder does not exist must fail with a message.
  Package_Write_Result unwritable = Write_Package(Path("no/such/folder.bin"), {{"a", {1}, ""}});
  EXPECT_FALSE(unwritable.Ok);
  EXPECT_FALSE(unwritable.Error.empty());
}

}  // namespace
