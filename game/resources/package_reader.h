// Resource package files (".bin"): a directory of named entries, each stored as
// it is or as a packed block, in two versions (VBin4 with 64-bit and VBin with
// 32-bit sizes and offsets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Package_Directory_Entry {
  std::uint8_t Packed;
  std::int64_t Name_Line_Position;
  std::string Name;    // folded to lower case
  std::string Folder;  // folded to lower case
  std::uint64_t Full_Size;
  std::uint64_t Stored_Size;
  std::uint64_t Data_Offset;
  std::uint32_t Crc32;
};

// A block handed out by a load; the caller owns it and releases it with Package_Free.
struct Package_Block {
  std::uint8_t* Data;
  std::size_t Size;
};

// Main, once at start-up: creates the two directory lists empty.
int Package_Init();

// Modes of Package_Entry.
constexpr int Package_Mode_Load = 0;
constexpr int Package_Mode_Full_Size = 1;
constexpr int Package_Mode_Stored_Size = 2;
constexpr int Package_Mode_Crc = 3;
constexpr int Package_Mode_Delete = 4;

// Modes 1..4: the size, CRC or 1; 0 on every failure. (Loads go through Package_Load_Entry.)
std::uint32_t Package_Entry_Value(const std::string& package_path, const std::string& entry_name,
                                  const std::string& cipher_key, int mode);
// A load: the entry's unpacked bytes in a new block, or a block with null Data on failure.
Package_Block Package_Entry_Load(const std::string& package_path, const std::string& entry_name,
                                 const std::string& cipher_key);
// The loader, for every picture and sound: a load without a key.
Package_Block Package_Load_Entry(const std::string& package_path, const std::string& entry_name);
// Releases a block from a load; non-zero when there was one.
int Package_Free_Entry(Package_Block block);

// Zero-filled heap blocks (null when size cannot be allocated) and their release.
std::uint8_t* Package_Alloc(std::size_t size);
int Package_Free(std::uint8_t* block);

// RC4 over length bytes in place with the key's bytes; returns buffer.
std::uint8_t* RC4_Crypt(std::uint8_t* buffer, std::int64_t length, const std::string& key);

// The directory of the package read last, for tests and tools.
const std::vector<Package_Directory_Entry>& Package_Last_Directory();
