// The files facility as the adventure reader uses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/platform.h"

namespace {

class Files : public ::testing::Test {
 protected:
  std::filesystem::path path;
  void SetUp() override {
    path = std::filesystem::temp_directory_path() /
           ("grvk_files_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(Files, LinesEndAtCrLfCrLfZeroAndTheEnd) {
  Write(std::string("one\rtwo\nthree\r\nfour\0five\n\nsix", 29));
  File* file = file_open_rw(path.c_str());
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  while (!file_eof(file)) lines.push_back(file_read_line(file));
  file_close(file);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "five", "", "six"}));
}

TEST_F(Files, CrAtTheVeryEndIsOneLine) {
  Write("last\r");
  File* file = file_open_rw(path.c_str());
  EXPECT_EQ(file_read_line(file), "last");
  EXPECT_TRUE(file_eof(file));
  EXPECT_EQ(file_read_line(file), "");
  file_close(file);
}

TEST_F(Files, OpenCreatesAMissingFileAndNeverEmptiesOne) {
  File* created = file_open_rw(path.c_str());
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(file_eof(created));
  file_close(created);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);

  Write("kept bytes");
  File* existing = file_open_rw(path.c_str());
  ASSERT_NE(existing, nullptr);
  char buffer[32] = {};
  EXPECT_EQ(file_read(existing, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "kept");
  EXPECT_EQ(file_read(existing, buffer, 32), 6);  // only what is there
  EXPECT_EQ(file_read(existing, buffer, 32), 0);
  file_shutdown();  // closes what is still open
  EXPECT_EQ(std::filesystem::file_size(path), 10u);
}

TEST_F(Files, FailuresGiveNullAndNullIsHarmless) {
  EXPECT_EQ(file_open_rw((path / "no_such_folder" / "x.txt").c_str()), nullptr);
  EXPECT_TRUE(file_eof(nullptr));
  EXPECT_EQ(file_read_line(nullptr), "");
  EXPECT_EQ(file_read(nullptr, nullptr, 5), 0);
  file_close(nullptr);
}

}  // namespace
