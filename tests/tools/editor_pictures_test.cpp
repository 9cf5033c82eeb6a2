// The editor's pictures as the generator writes them for the editor's build.
#include "editor_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as raw bytes, with no newline translation.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Editor_Pictures, FilesRewrittenOnlyWhenChanged) {
  const std::vector<Editor_Picture> first = Editor_Pictures();
  ASSERT_EQ(first.size(), 80u);
  // No picture keeps the generator's key colour.
  for (const auto& p : first)
    for (const std::uint32_t pixel : p.Picture.Pixels) ASSERT_NE(pixel, Key_Colour) << p.Name;

  // The process id keeps runs from sharing a folder, and remove_all clears anything an earlier run
  // left there.
  const fs::path dir = fs::temp_directory_path() / ("grvk_editor_pictures_" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::string error;
  ASSERT_TRUE(Write_Editor_Pictures(dir.string(), first, error)) << error;
  const std::string list = Read(dir / "pictures.qrc");
  std::map<fs::path, fs::file_time_type> written;
  for (const auto& p : first) {
    const fs::path png = dir / (p.Name + ".png");
    ASSERT_TRUE(fs::exists(png)) << p.Name;
    EXPECT_NE(list.find("<file>" + p.Name + ".png</file>"), std::string::npos) << p.Name;
    written[png] = fs::last_write_time(png);
  }
  EXPECT_NE(list.find("prefix=\"/pictures\""), std::string::npos);
  written[dir / "pictures.qrc"] = fs::last_write_time(dir / "pictures.qrc");

  // Nothing changed: nothing is touched, so the build redoes nothing.
  ASSERT_TRUE(Write_Editor_Pictures(dir.string(), first, error)) << error;
  for (const auto& [path, time] : written) EXPECT_EQ(fs::last_write_time(path), time) << path;
  // 80 pictures plus the list make 81 entries, so no stray file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 81);

  // One picture changed: it and the list are written again.
  std::vector<Editor_Picture> changed = first;
  // Flipping the low bit of each channel alters only the first picture's content, leaving its name
  // and every other picture the same.
  changed[0].Picture.Pixels[0] ^= 0x010101;
  const fs::path changed_png = dir / (changed[0].Name + ".png");
  // Both times are moved 10 seconds back so that a rewrite shows as a later time even on a file
  // system with a coarse clock.
  fs::last_write_time(changed_png, written[changed_png] - std::chrono::seconds(10));
  fs::last_write_time(dir / "pictures.qrc", written[dir / "pictures.qrc"] - std::chrono::seconds(10));
  ASSERT_TRUE(Write_Editor_Pictures(dir.string(), changed, error)) << error;
  EXPECT_GT(fs::last_write_time(changed_png), written[changed_png] - std::chrono::seconds(10));
  EXPECT_GT(fs::last_write_time(dir / "pictures.qrc"), written[dir / "pictures.qrc"] - std::chrono::seconds(10));
  fs::remove_all(dir);
}

}  // namespace
