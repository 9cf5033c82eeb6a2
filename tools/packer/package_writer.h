// Writing resource package files: entries in the order given, each packed when the
// packed block is smaller and decodes back, stored as it is otherwise, and the whole
// file read back through the game's own reader before the write counts as done.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/package_reader.h"

struct Package_Input {
  std::string Name;                 // for example "Panel.bmp"; case is kept, lookup folds it
  std::vector<std::uint8_t> Bytes;  // the entry as the game loads it
  std::string Folder;               // joined in front of the name; empty in the game's packages
};

struct Package_Write_Result {
  bool Ok = false;
  std::string Error;  // one line, for the user, when Ok is false
  std::size_t Packed_Entries = 0;
  std::uint64_t Full_Bytes = 0;    // the entries' sizes
  std::uint64_t Stored_Bytes = 0;  // the data area's size
};

// The picture generator and grvk_pack: writes the package at path (exactly that
// name). Names must be non-empty ASCII without CR, LF or NUL, unique once folded
// with their folders, and every entry below 2^31 bytes (the whole data area too for
// VBin). On failure the file at path stays as it was and Error says why. Entries are
// packed on several threads, but the read-back uses the reader's shared directory
// lists: never run it beside another write or any other reader call.
Package_Write_Result Write_Package(const std::string& path, const std::vector<Package_Input>& inputs,
                                   Package_Version version = Package_Version::VBin4);
