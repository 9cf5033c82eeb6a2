// Resource package files (".bin"): a directory of named entries, each stored as
// it is or as a packed block, in two versions (VBin4 with 64-bit and VBin with
// 32-bit sizes and offsets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Package_Version { VBin4, VBin };

struct Package_Directory_Entry {
  std::uint8_t Packed;
  std::int64_t Name_Line_Position;  // file position of the first byte of the name line
  std::string Name;                 // folded to lower case in Package_Directory
  std::string Folder;               // folded to lower case in Package_Directory
  std::uint64_t Full_Size;
  std::uint64_t Stored_Size;
  std::uint64_t Data_Offset;  // from the data start
  std::uint32_t Crc32;
};

// The directory of the package read last, one list per version; the other list is empty.
struct Package_Directory_Lists {
  std::vector<Package_Directory_Entry> VBin4;
  std::vector<Package_Directory_Entry> VBin;
};
extern Package_Directory_Lists Package_Directory;

// A block handed out by a load; the caller owns it and releases it with Package_Free_Entry.
struct Package_Block {
  std::uint8_t* Data;
  std::size_t Size;
};

// Modes of Package_Entry; any mode other than 1..4 loads.
constexpr int Package_Mode_Load = 0;
constexpr int Package_Mode_Full_Size = 1;
constexpr int Package_Mode_Stored_Size = 2;
constexpr int Package_Mode_Crc = 3;
constexpr int Package_Mode_Delete = 4;

// What Package_Entry gives: Value in modes 1..4 (a size, the CRC-32 field, or 1 for a
// deletion), Block for a load; 0 and a null block on every failure.
struct Package_Result {
  std::uint32_t Value;
  Package_Block Block;
};

// Main, once at start-up: empties the two directory lists.
int Package_Init();

// The loader (through Package_Load_Entry), grvk_pack and the tests: finds the entry
// named folder + name (case folded) in the package and performs the mode.
Package_Result Package_Entry(const std::string& package_path, const std::string& entry_name,
                             const std::string& cipher_key, int mode);
// The loader, for every picture and sound: a load without a key; null Data on failure.
Package_Block Package_Load_Entry(const std::string& package_path, const std::string& entry_name);
// Releases a block from a load; non-zero when there was one.
int Package_Free_Entry(Package_Block block);

// Zero-filled heap blocks (null when size cannot be allocated; a size of 0 gives a
// valid block) and their release (non-zero when there was a block).
std::uint8_t* Package_Alloc(std::size_t size);
int Package_Free(std::uint8_t* block);

// The reader, for entries of packages written with a key: RC4 over length bytes in
// place with the key's bytes; returns buffer. A length of 0 or less, or an empty
// key, leaves the buffer as it is.
std::uint8_t* RC4_Crypt(std::uint8_t* buffer, std::int64_t length, const std::string& key);

// The reader and the package writer: the line after the entry count that names the version.
std::string Package_Magic(Package_Version version);

// The reader and the package writer: entry sizes (and a VBin data area) stay below this.
constexpr std::uint64_t Package_Size_Limit = std::uint64_t{1} << 31;

// The reader and the package writer: names folded to lower case as lookups compare them.
std::string Package_Fold_Name(std::string text);

// The file that Package_Entry opens for a package path: ".bin" appended when the
// path's last component has no extension.
std::string Package_File_Path(const std::string& package_path);

// grvk_pack list and the tests: the directory of a package with its names as they
// stand in the file. False when the file cannot be opened or its header or
// directory is damaged.
struct Package_Listing {
  Package_Version Version;
  std::int64_t Data_Start;
  std::vector<Package_Directory_Entry> Entries;
};
bool Package_List(const std::string& package_path, Package_Listing& listing);
