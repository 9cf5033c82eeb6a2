/*
 * Tests the package reader against packages built byte by byte. Each parameterised test runs once
 * for VBin4 and once for VBin. It fills a Package_Bytes, writes it into a folder of its own, and
 * reads it back through Package_Entry or Package_Load_Entry in one of the modes (load, full size,
 * stored size, CRC, delete). Load, Loads and Value wrap those calls and free every block they get.
 * Package_Init runs before each test, which empties the shared Package_Directory, so directory
 * checks only see the current test's package.
 */
#include "resources/package_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bit_stream.h"
#include "package_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the string's characters as bytes with no terminator, so Text("raw bytes") holds 9 bytes.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Decodes to "abcabcabc".
const Bytes Worked_Block = {0x4A, 0x43, 0x09, 0x00, 0x00, 0x00, 0xE3, 0xEC, 0xEC, 0xE0, 0x56,
                            0x6C, 0xD8, 0x20, 0x00, 0x28, 0x0F, 0x30, 0x00, 0x00, 0x00, 0x00};

// Instantiated below with both versions, so each TEST_P here runs twice and GetParam picks the
// layout that Package_Bytes writes.
class Package_Reader_Test : public ::testing::TestWithParam<Package_Version> {
 protected:
  // Package_Init comes first so directory entries from an earlier test are gone;
  // LoadsEntriesAndFillsOnlyItsVersionsDirectory counts exactly 3.
  void SetUp() override {
    Package_Init();
    // Parameterised test names carry the version after a '/', for example "DeleteInPlace/VBin4";
    // it becomes '_' so the folder stays one level deep under TempDir.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test) c = c == '/' ? '_' : c;
    dir_ = std::filesystem::path(::testing::TempDir()) / ("grvk_reader_" + test);
    // Clears anything left from an aborted earlier run before the folder is made again.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  // Deletes the folder with every package the test wrote.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A package of the test's version with the given entries, written as Pkg.bin.
  std::string Write(std::vector<Entry_Spec> entries, const std::string& line_end = "\r\n") {
    Package_Bytes package;
    package.Version = GetParam();
    package.Entries = std::move(entries);
    package.Line_End = line_end;
    Write_File(Path("Pkg.bin"), package.Bytes());
    return Path("Pkg.bin");
  }

  std::filesystem::path dir_;
};

// Copies the block's bytes out before freeing it, so the result outlives the block. A failed load
// and an empty entry both give an empty vector, so the test that tells them apart calls
// Package_Load_Entry directly.
Bytes Load(const std::string& path, const std::string& name, const std::string& key = "") {
  Package_Block block = Package_Entry(path, name, key, Package_Mode_Load).Block;
  Bytes bytes;
  if (block.Data != nullptr) bytes.assign(block.Data, block.Data + block.Size);
  Package_Free_Entry(block);
  return bytes;
}

// Reports success only by whether a data pointer came back. An empty entry still counts as loaded,
// because it returns a non-null Data of size 0.
bool Loads(const std::string& path, const std::string& name) {
  Package_Block block = Package_Load_Entry(path, name);
  Package_Free_Entry(block);
  return block.Data != nullptr;
}

// For the size, CRC and delete modes the answer is in Value, not in Block. No key is passed.
std::uint32_t Value(const std::string& path, const std::string& name, int mode) {
  return Package_Entry(path, name, "", mode).Value;
}

// The name generator gives the "VBin4" and "VBin" suffixes that SetUp turns into folder names.
INSTANTIATE_TEST_SUITE_P(Versions, Package_Reader_Test,
                         ::testing::Values(Package_Version::VBin4, Package_Version::VBin),
                         [](const auto& test) {
                           return test.param == Package_Version::VBin4 ? "VBin4" : "VBin";
                         });

// ".bin" is added only when the last path part has no extension. A trailing dot does not count as
// one ("Interface." becomes "Interface..bin"). Dots in folder names before either separator are
// ignored, and an existing extension of any case or kind is kept.
TEST(Package_File_Path, ExtensionRule) {
  struct Case {
    const char* Path;
    const char* Opened;
  };
  for (const Case& c : std::vector<Case>{{"Interface", "Interface.bin"},
                                         {"Interface.bin", "Interface.bin"},
                                         {"Interface.BIN", "Interface.BIN"},
                                         {"Interface.dat", "Interface.dat"},
                                         {"Interface.", "Interface..bin"},
                                         {"data.v2\\Interface", "data.v2\\Interface.bin"},
                                         {"data.v2/Interface", "data.v2/Interface.bin"},
                                         {"a.b/c.d", "a.b/c.d"}}) {
    EXPECT_EQ(Package_File_Path(c.Path), c.Opened) << c.Path;
  }
}

TEST_P(Package_Reader_Test, LoadsEntriesAndFillsOnlyItsVersionsDirectory) {
  // One raw entry, one packed entry whose full size is 9, and one entry with no bytes at all.
  std::string path = Write({Sound_Entry("Loading_Bar.bmp", Text("raw bytes")),
                            Sound_Entry("Packed.bmp", Worked_Block, 1, 9),
                            Sound_Entry("Empty.bmp", {})});
  // Names are looked up without regard to case. The directory stores them in lower case, as the
  // checks on own[0] and own[2] show.
  EXPECT_EQ(Load(path, "LOADING_BAR.BMP"), Text("raw bytes"));
  EXPECT_EQ(Load(path, "packed.bmp"), Text("abcabcabc"));
  // The path without its extension opens the same file.
  EXPECT_EQ(Load(Path("Pkg"), "Packed.bmp"), Text("abcabcabc"));
  // An empty entry loads as a non-null block of size 0, and freeing it returns 1. This is what
  // tells it apart from a failed lookup.
  Package_Block empty = Package_Load_Entry(path, "Empty.bmp");
  EXPECT_NE(empty.Data, nullptr);
  EXPECT_EQ(empty.Size, 0u);
  EXPECT_EQ(Package_Free_Entry(empty), 1);

  // Reading a package fills only the directory of its own version; the other version's directory
  // must stay empty.
  const auto& own = GetParam() == Package_Version::VBin4 ? Package_Directory.VBin4 : Package_Directory.VBin;
  const auto& other = GetParam() == Package_Version::VBin4 ? Package_Directory.VBin : Package_Directory.VBin4;
  ASSERT_EQ(own.size(), 3u);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(own[0].Name, "loading_bar.bmp");
  EXPECT_EQ(own[1].Packed, 1);
  EXPECT_EQ(own[1].Full_Size, 9u);
  EXPECT_EQ(own[2].Name, "empty.bmp");
  // Package_Init returns 0 and empties the directory filled by the loads above.
  EXPECT_EQ(Package_Init(), 0);
  EXPECT_TRUE(own.empty());
}

TEST_P(Package_Reader_Test, FolderLookupAndFirstMatch) {
  // The first entry sits in folder "Art\\". Three entries share one name in different cases; the
  // first in directory order must win.
  std::string path = Write({Sound_Entry("Panel.bmp", Text("in folder"), 0, 0, "Art\\"),
                            Sound_Entry("Twin.bmp", Text("first")),
                            Sound_Entry("Twin.bmp", Text("second twin")),
                            Sound_Entry("tWIN.BMP", Text("third"))});
  // A foldered entry is found only as folder plus name, in any case. Asking for the bare name or
  // the bare folder fails.
  EXPECT_EQ(Load(path, "art\\PANEL.bmp"), Text("in folder"));
  EXPECT_FALSE(Loads(path, "Panel.bmp"));
  EXPECT_FALSE(Loads(path, "Art\\"));
  EXPECT_EQ(Load(path, "twin.bmp"), Text("first"));
  // "first" is 5 bytes stored as it is, so the full size and the stored size are both 5.
  EXPECT_EQ(Value(path, "Twin.bmp", Package_Mode_Full_Size), 5u);
  EXPECT_EQ(Value(path, "Twin.bmp", Package_Mode_Stored_Size), 5u);
  EXPECT_EQ(Value(path, "Twin.bmp", Package_Mode_Crc), crc32(0L, reinterpret_cast<const Bytef*>("first"), 5));
  EXPECT_EQ(Value(path, "Twin.bmp", Package_Mode_Delete), 1u);
  // The first one is gone under a blank name: the next one of that name is found.
  EXPECT_EQ(Load(path, "Twin.bmp"), Text("second twin"));
}

TEST_P(Package_Reader_Test, LineEndsOfEveryKind) {
  // Each pass rewrites Pkg.bin with one kind of line end. The failure tag prints the first byte of
  // the line end as a number (13 or 10).
  for (const char* line_end : {"\r\n", "\n", "\r"}) {
    std::string path = Write({Sound_Entry("A.bmp", Text("alpha")), Sound_Entry("B.bmp", Worked_Block, 1, 9)},
                             line_end);
    EXPECT_EQ(Load(path, "a.bmp"), Text("alpha")) << int(line_end[0]);
    EXPECT_EQ(Load(path, "b.bmp"), Text("abcabcabc")) << int(line_end[0]);
  }
}

TEST_P(Package_Reader_Test, ChecksumAndDirectoryValues) {
  Bytes damaged = Worked_Block;
  // The CRC is taken over the intact block, so flipping one bit afterwards makes the packed entry
  // fail its check.
  Entry_Spec damaged_entry = Sound_Entry("Damaged.bmp", damaged, 1, 9);
  damaged_entry.Stored[15] ^= 0x10;  // the CRC was taken before the change
  Entry_Spec wrong_crc = Sound_Entry("Raw.bmp", Text("raw"));
  // A raw entry with a wrong CRC field still loads, and the CRC mode returns the field exactly as
  // stored.
  wrong_crc.Crc32 = 0x12345678;
  std::string path = Write({damaged_entry, wrong_crc});
  EXPECT_FALSE(Loads(path, "Damaged.bmp"));
  EXPECT_EQ(Load(path, "Raw.bmp"), Text("raw"));  // no CRC check for an entry stored as it is
  EXPECT_EQ(Value(path, "Raw.bmp", Package_Mode_Crc), 0x12345678u);

  // Modes 1 to 3 read nothing beyond the directory.
  Bytes cut = Read_File(path);
  // The data area is the 22 packed bytes followed by the 3 bytes of "raw". Cutting 10 bytes
  // removes all of "raw" and the last 7 packed bytes, yet the size modes still answer from the
  // directory. Only the load fails.
  cut.resize(cut.size() - 10);
  Write_File(path, cut);
  EXPECT_EQ(Value(path, "Raw.bmp", Package_Mode_Full_Size), 3u);
  EXPECT_EQ(Value(path, "Raw.bmp", Package_Mode_Stored_Size), 3u);
  EXPECT_EQ(Value(path, "Damaged.bmp", Package_Mode_Stored_Size), 22u);
  EXPECT_FALSE(Loads(path, "Raw.bmp"));
}

TEST_P(Package_Reader_Test, HeaderThatMatchesNoVersion) {
  Package_Bytes package;
  package.Version = GetParam();
  package.Entries = {Sound_Entry("A.bmp", Text("alpha"))};
  // Each variant changes one part of the magic line: the case of the first letter, the last letter
  // of the maker, the mark byte, an added trailing blank, or a dropped last character. Every
  // variant must fail both the load and the size query.
  const std::string good = package.Magic();
  std::string lower = good;
  lower[0] = 'v';
  std::string maker = good;
  maker[maker.size() - 1] = 'D';
  std::string mark = good;
  mark[good.find('\xA9')] = '\xAA';
  for (const std::string& magic : {lower, maker, mark, good + " ", good.substr(0, good.size() - 1)}) {
    Write_File(Path("Pkg.bin"), package.Bytes(magic));
    EXPECT_FALSE(Loads(Path("Pkg.bin"), "A.bmp")) << magic;
    EXPECT_EQ(Value(Path("Pkg.bin"), "A.bmp", Package_Mode_Full_Size), 0u) << magic;
  }
  // A count of 0, and a count of -1 (written as four 0xFF bytes), must fail every mode with Value
  // 0 and no block.
  for (std::int64_t count : {0, -1}) {
    package.Count = count;
    Write_File(Path("Pkg.bin"), package.Bytes());
    for (int mode : {Package_Mode_Load, Package_Mode_Full_Size, Package_Mode_Stored_Size, Package_Mode_Crc,
                     Package_Mode_Delete}) {
      EXPECT_EQ(Package_Entry(Path("Pkg.bin"), "A.bmp", "", mode).Value, 0u) << count << " " << mode;
    }
    EXPECT_FALSE(Loads(Path("Pkg.bin"), "A.bmp"));
  }
  // A missing file fails, and so does an empty entry name in a sound package.
  EXPECT_FALSE(Loads(Path("Missing.bin"), "A.bmp"));
  EXPECT_FALSE(Loads(Write({Sound_Entry("A.bmp", Text("alpha"))}), ""));
}

TEST_P(Package_Reader_Test, DeleteInPlace) {
  std::string path = Write({Sound_Entry("Keep.bmp", Text("keep")), Sound_Entry("Gone.bmp", Worked_Block, 1, 9)});
  Bytes before = Read_File(path);
  // Deletion returns 1 and rewrites the file in place: the file size stays the same and the other
  // entry still loads.
  EXPECT_EQ(Value(path, "GONE.bmp", Package_Mode_Delete), 1u);
  Bytes after = Read_File(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_FALSE(Loads(path, "Gone.bmp"));
  EXPECT_EQ(Load(path, "Keep.bmp"), Text("keep"));
  // Zeros over the stored bytes at the end of the file, blanks over the name, line ends kept.
  EXPECT_EQ(Bytes(after.end() - 22, after.end()), Bytes(22, 0));
  std::string text(after.begin(), after.end());
  EXPECT_EQ(text.find("Gone.bmp"), std::string::npos);
  // Eight blanks, the length of "Gone.bmp", then the name's line end and the empty folder's line
  // end.
  EXPECT_NE(text.find(std::string("        \r\n\r\n")), std::string::npos);
  Package_Listing listing;
  ASSERT_TRUE(Package_List(path, listing));
  EXPECT_EQ(listing.Entries[1].Name, "        ");
  // Deletion leaves the directory CRC alone; it still matches the original packed bytes.
  EXPECT_EQ(listing.Entries[1].Crc32, crc32(0L, Worked_Block.data(), 22));

  // A missing package is created empty; the call still fails.
  EXPECT_EQ(Value(Path("New.bin"), "A.bmp", Package_Mode_Delete), 0u);
  // In delete mode a missing package is created as a file of 0 bytes, even though the call returns
  // 0.
  EXPECT_TRUE(std::filesystem::exists(Path("New.bin")));
  EXPECT_EQ(std::filesystem::file_size(Path("New.bin")), 0u);
}

// A packed entry whose stream writes less than the full size loads into a block of
// the full size whose rest stays zero, whatever the header's size when it has no check.
TEST_P(Package_Reader_Test, ShortStreamsLoadZeroFilledToTheFullSize) {
  // Both blocks hold one literal 'a' with a check word of 0. The first block's header gives size
  // 12, the second gives 0.
  const Bytes a = Bit_Stream().Width_8().Literal('a').End().Block(12, 0);
  const Bytes a_unsized = Bit_Stream().Width_8().Literal('a').End().Block(0, 0);
  const struct {
    const char* name;
    Bytes block;
    std::uint64_t full_size;
    std::string loaded;
  } cases[] = {
      {"checked block, three bytes short", Worked_Block, 12, std::string("abcabcabc\0\0\0", 12)},
      {"header size of the full size, no check", a, 12, std::string("a") + std::string(11, '\0')},
      {"header size 0, no check", a_unsized, 5, std::string("a") + std::string(4, '\0')},
  };
  // Each case is loaded at its directory full size. After the bytes the stream wrote, the block
  // must hold zeros up to that size: for example 9 decoded bytes plus 3 zeros for a full size of
  // 12.
  for (const auto& c : cases) {
    const std::string path = Write({Sound_Entry("A.bmp", c.block, 1, c.full_size)});
    const Bytes loaded = Load(path, "A.bmp");
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), c.loaded) << c.name;
  }
}

// Damaged directories and data fail the call instead of reading, writing or
// allocating beyond the file.
TEST_P(Package_Reader_Test, DamagedPackages) {
  // Lay_Out_Data is turned off below, so each offset stays as its spec sets it. For a single
  // entry, the default of 0 is already the right place.
  const bool four = GetParam() == Package_Version::VBin4;
  struct Case {
    const char* Name;
    std::vector<Entry_Spec> Entries;
    std::optional<std::int64_t> Count;
    std::size_t Cut;   // bytes cut off the end of the file
    bool Load_Only;    // a fault of the contents: a deletion still goes ahead
  };
  auto with = [](Entry_Spec spec, auto change) {
    change(spec);
    return spec;
  };
  // For "end of file in the directory", the cut of 5 + 6 removes the 5 data bytes, the 4-byte CRC
  // and 2 bytes of the offset.
  const Entry_Spec raw = Sound_Entry("A.bmp", Text("alpha"));
  const Entry_Spec packed = Sound_Entry("A.bmp", Worked_Block, 1, 9);
  // The offset field filled with ones across its full width: 8 bytes for VBin4, 4 for VBin.
  const std::uint64_t negative = four ? ~std::uint64_t{0} : 0xFFFFFFFFu;
  const std::vector<Case> cases = {
      {"end of file in the header", {raw}, std::nullopt, 1000, false},
      {"end of file in the directory", {raw}, std::nullopt, 5 + 6, false},
      {"count larger than the file holds", {raw}, 1000000, 0, false},
      {"count of one too many", {raw}, 2, 0, false},
      {"full size of 2^31", {with(raw, [](Entry_Spec& e) { e.Full_Size = 0x80000000u; })}, std::nullopt, 0, false},
      {"stored size of 2^31", {with(raw, [](Entry_Spec& e) { e.Stored_Size = 0x80000000u; })}, std::nullopt, 0, false},
      {"negative offset", {with(raw, [&](Entry_Spec& e) { e.Data_Offset = negative; })}, std::nullopt, 0, false},
      {"data beyond the end", {raw}, std::nullopt, 1, false},
      {"offset beyond the end", {with(raw, [](Entry_Spec& e) { e.Data_Offset = 1; })}, std::nullopt, 0, false},
      {"stored and full sizes differ", {with(raw, [](Entry_Spec& e) { e.Full_Size = 4; })}, std::nullopt, 0, true},
      {"stream writes past the full size", {with(packed, [](Entry_Spec& e) { e.Full_Size = 8; })}, std::nullopt, 0, true},
      {"check word fails", {Sound_Entry("A.bmp", Bit_Stream().Width_8().Literal('a').End().Block(1, 7), 1, 4)},
       std::nullopt, 0, true},
      {"check range beyond the full size",
       {Sound_Entry("A.bmp", Bit_Stream().Width_8().Literal('a').End().Block(20, 7), 1, 12)}, std::nullopt, 0, true},
      {"stream writes no byte", {Sound_Entry("A.bmp", Bit_Stream().End().Block(0, 0), 1, 4)}, std::nullopt, 0, true},
      {"packed entry too short for a header", {Sound_Entry("A.bmp", Bytes{0x4A, 0x43, 1}, 1, 1)}, std::nullopt, 0, true},
  };
  for (const Case& c : cases) {
    Package_Bytes package;
    package.Version = GetParam();
    package.Entries = c.Entries;
    package.Count = c.Count;
    package.Lay_Out_Data = false;
    Bytes bytes = package.Bytes();
    // A cut larger than the file leaves 2 bytes, which ends the file inside the 4-byte count.
    bytes.resize(c.Cut < bytes.size() ? bytes.size() - c.Cut : 2);
    Write_File(Path("Pkg.bin"), bytes);
    EXPECT_FALSE(Loads(Path("Pkg.bin"), "A.bmp")) << c.Name;
    // Directory faults must also stop a deletion without writing, so the file must stay byte for
    // byte the same. Faults in the contents (Load_Only) do not stop a deletion, so this check is
    // skipped for them.
    if (!c.Load_Only) {
      EXPECT_EQ(Value(Path("Pkg.bin"), "A.bmp", Package_Mode_Delete), 0u) << c.Name;
      EXPECT_EQ(Read_File(Path("Pkg.bin")), bytes) << c.Name << ": the deletion wrote";
    }
  }
  // Full size 5 + 2^32 has low 32 bits equal to the stored size of 5, yet both the load and the
  // size query must fail.
  if (four) {
    // Only the low 32 bits of a VBin4 size count, and high bits are damage.
    Package_Bytes package;
    package.Entries = {with(raw, [](Entry_Spec& e) { e.Full_Size += std::uint64_t{1} << 32; })};
    Write_File(Path("Pkg.bin"), package.Bytes());
    EXPECT_FALSE(Loads(Path("Pkg.bin"), "A.bmp"));
    EXPECT_EQ(Value(Path("Pkg.bin"), "A.bmp", Package_Mode_Full_Size), 0u);
  }
}

// RC4_Crypt changes the buffer in place and returns the same pointer. Running it again with the
// same key gives back the plain text. A length of 0, a negative length or an empty key must leave
// the buffer as it was.
TEST(RC4_Crypt, PublishedVectorsAndRoundTrip) {
  struct Case {
    std::string Key;
    std::string Plain;
    Bytes Cipher;
  };
  for (const Case& c : std::vector<Case>{
           {"Key", "Plaintext", {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}},
           {"Wiki", "pedia", {0x10, 0x21, 0xBF, 0x04, 0x20}},
           {"Secret", "Attack at dawn",
            {0x45, 0xA0, 0x1F, 0x64, 0x5F, 0xC3, 0x5B, 0x38, 0x35, 0x52, 0x54, 0x4B, 0x9B, 0xF5}}}) {
    Bytes buffer = Text(c.Plain);
    EXPECT_EQ(RC4_Crypt(buffer.data(), static_cast<std::int64_t>(buffer.size()), c.Key), buffer.data());
    EXPECT_EQ(buffer, c.Cipher) << c.Key;
    RC4_Crypt(buffer.data(), static_cast<std::int64_t>(buffer.size()), c.Key);
    EXPECT_EQ(buffer, Text(c.Plain)) << c.Key;
  }
  Bytes buffer = Text("unchanged");
  RC4_Crypt(buffer.data(), 0, "Key");
  RC4_Crypt(buffer.data(), -5, "Key");
  RC4_Crypt(buffer.data(), 9, "");
  EXPECT_EQ(buffer, Text("unchanged"));
}

// Both entries have their CRC taken over the plain bytes, so the packed entry's check only passes
// after deciphering with the right key. With no key, or with the key "Kez", it loads nothing.
TEST_P(Package_Reader_Test, EncipheredEntriesLoadWithTheirKey) {
  Bytes raw = Text("secret raw bytes");
  Entry_Spec raw_entry = Sound_Entry("Raw.bmp", raw);
  RC4_Crypt(raw_entry.Stored.data(), static_cast<std::int64_t>(raw.size()), "Key");
  Entry_Spec packed_entry = Sound_Entry("Packed.bmp", Worked_Block, 1, 9);  // CRC of the plain block
  RC4_Crypt(packed_entry.Stored.data(), 22, "Key");
  std::string path = Write({raw_entry, packed_entry});
  EXPECT_EQ(Load(path, "Raw.bmp", "Key"), raw);
  EXPECT_EQ(Load(path, "Packed.bmp", "Key"), Text("abcabcabc"));
  EXPECT_FALSE(Loads(path, "Packed.bmp"));
  EXPECT_FALSE(Load(path, "Packed.bmp", "Kez").size() > 0);
}

}  // namespace
