/*
 * Drives the grvk_pack program through std::system and checks its create, list and extract
 * commands and their exit codes. Each test gets a fresh folder named after the test, with an art
 * subfolder, and the folder is removed again afterwards. Run sends the program's output and error
 * streams to two files in that folder and reads them back into out_ and err_. Exit code 1 marks a
 * command that failed at run time, and 2 a malformed command line, which also prints the usage
 * text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class Grvk_Pack_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("grvk_pack_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "art");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs grvk_pack with the arguments; its exit code, standard output and error.
  int Run(const std::string& arguments) {
    // The redirection with > overwrites both files, so out_ and err_ always hold only the latest
    // run.
    std::string command = std::string(GRVK_BIN_DIR) + "/grvk_pack " + arguments + " >" + Path("out.txt") +
                          " 2>" + Path("err.txt");
    int status = std::system(command.c_str());
    out_ = Read_Text(Path("out.txt"));
    err_ = Read_Text(Path("err.txt"));
    // Gives -1 when the program did not exit normally, for example when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir_;
  std::string out_, err_;
};

TEST_F(Grvk_Pack_Test, CreateListExtract) {
  const Bytes picture(6000, 0x7F);
  const Bytes sound = {'R', 'I', 'F', 'F', 1, 2, 3};
  Write("art/Panel.bmp", picture);
  Write("Step01a.wav", sound);
  // Runs once for each format. The trailing space in "--vbin " lets the empty string add no
  // argument at all, and the second pass overwrites Pkg.bin.
  for (const std::string version : {"", "--vbin "}) {
    ASSERT_EQ(Run("create " + Path("Pkg.bin") + " " + version + Path("art/Panel.bmp") + " " + Path("Step01a.wav")), 0)
        << err_;

    ASSERT_EQ(Run("list " + Path("Pkg.bin")), 0) << err_;
    std::istringstream lines(out_);
    std::string name, crc;
    int packed = 0;
    unsigned long full = 0, stored = 0;
    // Each listed line holds the name, the packed flag, the full size, the stored size and the
    // CRC.
    ASSERT_TRUE(lines >> name >> packed >> full >> stored >> crc);
    EXPECT_EQ(name, "Panel.bmp");  // the base name, with its case
    EXPECT_EQ(packed, 1);
    EXPECT_EQ(full, picture.size());
    // 6000 equal bytes compress to well under 100.
    EXPECT_LT(stored, 100u);
    EXPECT_EQ(crc.size(), 8u);
    ASSERT_TRUE(lines >> name >> packed >> full >> stored >> crc);
    EXPECT_EQ(name, "Step01a.wav");
    EXPECT_EQ(packed, 0);
    EXPECT_EQ(full, sound.size());
    EXPECT_EQ(stored, sound.size());
    char expected_crc[9];
    // The zlib CRC-32 of the seven sound bytes, as eight lowercase hex digits with leading zeros.
    std::snprintf(expected_crc, sizeof expected_crc, "%08lx", crc32(0L, sound.data(), 7));
    EXPECT_EQ(crc, expected_crc);
    EXPECT_FALSE(lines >> name);

    // Found the way the game finds names: without case, and with the extension rule.
    ASSERT_EQ(Run("extract " + Path("Pkg") + " PANEL.BMP " + Path("panel.out")), 0) << err_;
    std::string extracted = Read_Text(Path("panel.out"));
    EXPECT_EQ(Bytes(extracted.begin(), extracted.end()), picture);

    EXPECT_EQ(Run("extract " + Path("Pkg.bin") + " Missing.bmp " + Path("missing.out")), 1);
    // A missing entry reports exactly one line of error.
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(Path("missing.out")));
  }
}

TEST_F(Grvk_Pack_Test, FailuresAndUsage) {
  Write("a.bmp", {1, 2, 3, 4});
  Write("art/A.BMP", {5, 6, 7, 8});
  // Exit 1 covers a missing input, two inputs whose base names are equal without case, and listing
  // a file that is not a package.
  EXPECT_EQ(Run("create " + Path("x.bin") + " " + Path("nothing.bmp")), 1);
  EXPECT_EQ(Run("create " + Path("x.bin") + " " + Path("a.bmp") + " " + Path("art/A.BMP")), 1);  // same name
  EXPECT_FALSE(std::filesystem::exists(Path("x.bin")));
  EXPECT_EQ(Run("list " + Path("a.bmp")), 1);

  // These are the empty command, an unknown command, create with no inputs, create with only the
  // flag, list with no file, list with an extra argument, and extract with no output path.
  for (const std::string& arguments :
       {std::string(""), std::string("pack x.bin a.bmp"), "create " + Path("x.bin"), "create " + Path("x.bin") + " --vbin",
        std::string("list"), "list " + Path("a.bmp") + " more", "extract " + Path("x.bin") + " a.bmp"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_NE(err_.find("usage: grvk_pack"), std::string::npos) << arguments;
  }
}

}  // namespace
