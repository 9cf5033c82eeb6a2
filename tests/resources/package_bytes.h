// Hand-made package files for the reader tests: every field settable, so damaged
// and unusual packages are as easy to make as sound ones.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "resources/package_reader.h"

struct Entry_Spec {
  std::string Name;
  std::vector<std::uint8_t> Stored;  // the bytes in the data area
  std::uint8_t Packed = 0;
  std::string Folder;
  std::uint64_t Full_Size = 0;  // filled from the contents by Sound_Entry
  std::uint64_t Stored_Size = 0;
  std::uint64_t Data_Offset = 0;
  std::uint32_t Crc32 = 0;
};

// An entry whose fields agree with its bytes; full_size is the unpacked size of a packed one.
inline Entry_Spec Sound_Entry(const std::string& name, const std::vector<std::uint8_t>& stored,
                              std::uint8_t packed = 0, std::uint64_t full_size = 0,
                              const std::string& folder = "") {
  Entry_Spec spec{name, stored, packed, folder};
  spec.Full_Size = packed ? full_size : stored.size();
  spec.Stored_Size = stored.size();
  spec.Crc32 = static_cast<std::uint32_t>(crc32(0L, stored.data(), static_cast<uInt>(stored.size())));
  return spec;
}

struct Package_Bytes {
  Package_Version Version = Package_Version::VBin4;
  std::vector<Entry_Spec> Entries;
  std::optional<std::int64_t> Count;  // the entry count field; none: the number of entries
  std::string Line_End = "\r\n";  // after the magic, names and folders
  bool Lay_Out_Data = true;       // offsets back to back in entry order

  std::string Magic() const {
    return std::string(Version == Package_Version::VBin4 ? "VBin4" : "VBin") + '\xA9' +
           "Quillframe Studios Ltd";
  }

  std::vector<std::uint8_t> Bytes(const std::string& magic = std::string()) {
    const int width = Version == Package_Version::VBin4 ? 8 : 4;
    std::vector<std::uint8_t> out;
    auto number = [&out](std::uint64_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto line = [&](const std::string& text) {
      out.insert(out.end(), text.begin(), text.end());
      out.insert(out.end(), Line_End.begin(), Line_End.end());
    };
    number(static_cast<std::uint64_t>(Count.value_or(static_cast<std::int64_t>(Entries.size()))), 4);
    line(magic.empty() ? Magic() : magic);
    std::uint64_t offset = 0;
    for (Entry_Spec& entry : Entries) {
      if (Lay_Out_Data) entry.Data_Offset = offset;
      offset += entry.Stored.size();
      out.push_back(entry.Packed);
      line(entry.Name);
      line(entry.Folder);
      number(entry.Full_Size, width);
      number(entry.Stored_Size, width);
      number(entry.Data_Offset, width);
      number(entry.Crc32, 4);
    }
    for (const Entry_Spec& entry : Entries) out.insert(out.end(), entry.Stored.begin(), entry.Stored.end());
    return out;
  }
};

inline void Write_File(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
