// The files facility as the adventure reader uses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/platform.h"

namespace {

// Each test gets its own temporary path, built from the process id and the test's name, so tests
// never share a file. The path is removed both before and after the test.
class Files : public ::testing::Test {
 protected:
  std::filesystem::path path;
  void SetUp() override {
    path = std::filesystem::temp_directory_path() /
           ("grvk_files_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing first matters because OpenCreatesAMissingFileAndNeverEmptiesOne expects no file at
    // the start, and a file left over from an earlier run would break that.
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  // Binary mode writes the bytes with no newline translation. The temporary stream is destroyed at
  // the end of the statement, so the bytes are flushed and the file is closed before the test
  // opens it.
  void Write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

TEST_F(Files, LinesEndAtCrLfCrLfZeroAndTheEnd) {
  // The length 29 is passed explicitly because the text holds a NUL; without it the string would
  // end at "four". The count is 4+4+7+5+5+1+3 = 29, and "six" has no terminator, so it ends at the
  // end of the file.
  Write(std::string("one\rtwo\nthree\r\nfour\0five\n\nsix", 29));
  File* file = file_open_rw(path.c_str());
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  while (!file_eof(file)) lines.push_back(file_read_line(file));
  file_close(file);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "five", "", "six"}));
}

// A lone CR as the very last byte ends the line and also the file. A further read past the end
// gives an empty string.
TEST_F(Files, CrAtTheVeryEndIsOneLine) {
  Write("last\r");
  File* file = file_open_rw(path.c_str());
  EXPECT_EQ(file_read_line(file), "last");
  EXPECT_TRUE(file_eof(file));
  EXPECT_EQ(file_read_line(file), "");
  file_close(file);
}

// The first half checks that opening a missing file creates it with size 0. The second half checks
// that opening an existing file keeps its contents.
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
  // After 4 of the 10 bytes have been read, a request for 32 returns only the remaining 6, and the
  // next read returns 0.
  EXPECT_EQ(file_read(existing, buffer, 32), 6);  // only what is there
  EXPECT_EQ(file_read(existing, buffer, 32), 0);
  // The file is still open here. Its size staying at 10 after shutdown shows that opening it for
  // read-write never truncated it.
  file_shutdown();  // closes what is still open
  EXPECT_EQ(std::filesystem::file_size(path), 10u);
}

// Runs check where file permissions hold (they do not bind root): its result.
bool Unprivileged(const std::function<bool()>& check) {
  // A non-root process is already bound by permissions, so the check runs in place.
  if (::geteuid() != 0) return check();
  // As root, the check runs in a forked child that drops to uid and gid 65534. setgid must come
  // before setuid, because after setuid the process can no longer change its group.
  const pid_t child = ::fork();
  if (child == 0) {
    // Exit status 2 means the privilege drop failed. The parent treats it like a failed check, so
    // the test never passes while running as root.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The result is true only if the child exited normally with status 0. A crash or a signal counts
  // as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be written is read all the same; a missing one in a folder
// that cannot be written is not created.
TEST_F(Files, ReadOnlyFilesAreReadAndNothingIsCreatedInAReadOnlyFolder) {
  Write("line one\r\nline two");
  // Read permission only, for everyone, so opening for read-write cannot succeed on write access.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  EXPECT_TRUE(Unprivileged([this] {
    File* file = file_open_rw(path.c_str());
    // The short-circuit skips the reads when the open gave null. file_close(nullptr) is shown to
    // be harmless in FailuresGiveNullAndNullIsHarmless.
    const bool read = file && file_read_line(file) == "line one" && file_read_line(file) == "line two";
    file_close(file);
    return read;
  }));

  const auto folder = path.string() + "_folder";
  std::filesystem::create_directory(folder);
  // The owner has full access, but group and others may only list and enter the folder. The
  // dropped child is not the owner, so it cannot create files in it.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
  const auto missing = folder + "/Adventure.txt";
  EXPECT_TRUE(Unprivileged([&] { return file_open_rw(missing.c_str()) == nullptr; }));
  // The parent checks for the file after the child has finished, so a file created by the child
  // would show up here.
  EXPECT_FALSE(std::filesystem::exists(missing));
  std::filesystem::remove_all(folder);
}

TEST_F(Files, FailuresGiveNullAndNullIsHarmless) {
  // The open fails because the parent folder does not exist; the open does not create folders.
  EXPECT_EQ(file_open_rw((path / "no_such_folder" / "x.txt").c_str()), nullptr);
  // A null handle reports end of file, so a read loop like the one in the first test stops at
  // once.
  EXPECT_TRUE(file_eof(nullptr));
  EXPECT_EQ(file_read_line(nullptr), "");
  EXPECT_EQ(file_read(nullptr, nullptr, 5), 0);
  file_close(nullptr);
}

}  // namespace
