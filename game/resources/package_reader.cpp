/*
 * Opens a package file, reads its header and directory, and serves one entry per call of
 * Package_Entry: its full or stored size, its CRC field, an in-place deletion, or a loaded block.
 * Package_Entry refills the global Package_Directory from the directory just read, looks up folder
 * plus name after case folding, and checks the entry's fields before any mode acts. A load reads
 * the stored bytes and deciphers them with RC4 when a key is given. For a packed entry it then
 * checks the CRC-32 of the stored bytes before Unpack_Block fills a zeroed block of the full size.
 * Open_File closes the file on every return.
 */
#include "resources/package_reader.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "resources/unpack_block.h"

Package_Directory_Lists Package_Directory;

namespace {

// Read_Directory compares the magic line with these; the VBin4 text, the longer one, also caps how
// much of that line is read.
const std::string Magic_VBin4 = Package_Magic(Package_Version::VBin4);
const std::string Magic_VBin = Package_Magic(Package_Version::VBin);

// Closes the wrapped file when its scope ends, so every early return of Package_Entry and
// Package_List releases it; copies are deleted so the file is closed once.
class Open_File {
 public:
  explicit Open_File(std::FILE* file) : file_(file) {}
  ~Open_File() {
    if (file_ != nullptr) std::fclose(file_);
  }
  Open_File(const Open_File&) = delete;
  Open_File& operator=(const Open_File&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

bool Read_Exact(std::FILE* file, void* buffer, std::size_t count) {
  return std::fread(buffer, 1, count, file) == count;
}

// Little-endian: the last byte read becomes the most significant, so the bytes 01 02 00 00 with
// width 4 give 0x0201.
bool Read_Number(std::FILE* file, int width, std::uint64_t& value) {
  std::uint8_t bytes[8];
  if (!Read_Exact(file, bytes, static_cast<std::size_t>(width))) return false;
  value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return true;
}

// A line ends at CR LF, a lone CR, a lone LF, a NUL byte or the end of the file.
// Reading stops early once the line is longer than max_length (it can match nothing then).
std::string Read_Line(std::FILE* file, std::size_t max_length) {
  std::string line;
  int c;
  while ((c = std::getc(file)) != EOF) {
    if (c == '\n' || c == 0) break;
    // A CR followed by LF consumes both; any other following byte is pushed back and starts the
    // next line.
    if (c == '\r') {
      int next = std::getc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      break;
    }
    line.push_back(static_cast<char>(c));
    if (line.size() > max_length) break;
  }
  return line;
}

// Leaves the file positioned at its start; -1 when either seek fails.
std::int64_t File_Length(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  std::int64_t length = ftello(file);
  if (fseeko(file, 0, SEEK_SET) != 0) return -1;
  return length;
}

// Reads the header and the whole directory (none for a count of 0 or less). False at
// the end of the file inside them, for a magic line of neither version, and for a
// count that the file cannot hold.
bool Read_Directory(std::FILE* file, bool fold, Package_Listing& listing) {
  // File_Length also rewinds the file, so the count field is read from the first byte.
  std::int64_t file_length = File_Length(file);
  if (file_length < 0) return false;
  std::uint64_t count_field;
  if (!Read_Number(file, 4, count_field)) return false;
  // The field is read as signed: 0xFFFFFFFF gives -1, which the check below treats like an empty
  // directory.
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count_field));
  std::string magic = Read_Line(file, Magic_VBin4.size());
  if (magic == Magic_VBin4) {
    listing.Version = Package_Version::VBin4;
  } else if (magic == Magic_VBin) {
    listing.Version = Package_Version::VBin;
  } else {
    return false;
  }
  listing.Entries.clear();
  // With no entries the data area begins right after the magic line.
  if (count <= 0) {
    listing.Data_Start = ftello(file);
    return listing.Data_Start >= 0;
  }
  const int width = listing.Version == Package_Version::VBin4 ? 8 : 4;
  // The shortest entry: the flag, two empty lines of one line-end byte, three numbers, the CRC.
  const std::int64_t shortest_entry = 1 + 1 + 1 + 3 * width + 4;
  std::int64_t position = ftello(file);
  // Dividing rather than multiplying avoids overflow: with 310 bytes left, a VBin4 count (31 bytes
  // per shortest entry) above 10 is refused before any memory is reserved.
  if (position < 0 || count > (file_length - position) / shortest_entry) return false;

  listing.Entries.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    Package_Directory_Entry entry{};
    int flag = std::getc(file);
    if (flag == EOF) return false;
    entry.Packed = static_cast<std::uint8_t>(flag);
    // Taken after the flag, so it points at the name's first byte; Delete_In_Place later blanks
    // the name there.
    entry.Name_Line_Position = ftello(file);
    // For VBin the position keeps only its low 32 bits, read as signed.
    if (listing.Version == Package_Version::VBin) {
      entry.Name_Line_Position = static_cast<std::int32_t>(
          static_cast<std::uint32_t>(entry.Name_Line_Position));
    }
    // The file length bounds a name or folder line only as far as the file itself does.
    const auto line_limit = static_cast<std::size_t>(file_length);
    entry.Name = Read_Line(file, line_limit);
    entry.Folder = Read_Line(file, line_limit);
    // Only Package_Entry folds; Package_List keeps names as they stand in the file.
    if (fold) {
      entry.Name = Package_Fold_Name(std::move(entry.Name));
      entry.Folder = Package_Fold_Name(std::move(entry.Folder));
    }
    std::uint64_t crc;
    // Full size, stored size and offset take the version's width; the CRC is always 4 bytes.
    if (!Read_Number(file, width, entry.Full_Size) || !Read_Number(file, width, entry.Stored_Size) ||
        !Read_Number(file, width, entry.Data_Offset) || !Read_Number(file, 4, crc)) {
      return false;
    }
    entry.Crc32 = static_cast<std::uint32_t>(crc);
    listing.Entries.push_back(std::move(entry));
  }
  // Entry offsets count from this position, the first byte after the directory.
  listing.Data_Start = ftello(file);
  return listing.Data_Start >= 0;
}

// Sizes and offset that the entry's own version can mean: sizes below 2^31 (a VBin4
// size with high bits set is damage), offsets not negative.
bool Entry_Fields_Sound(const Package_Directory_Entry& entry, Package_Version version) {
  // Both sizes must stay below 2^31, so the 32-bit casts in Package_Entry are exact.
  if (entry.Full_Size >= Package_Size_Limit || entry.Stored_Size >= Package_Size_Limit) return false;
  if (version == Package_Version::VBin) {
    // For VBin, an offset with bit 31 set, such as 0x80000000, is negative as a 32-bit value and
    // is refused.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(entry.Data_Offset)) >= 0;
  }
  return static_cast<std::int64_t>(entry.Data_Offset) >= 0;
}

// Whether the entry's stored bytes lie inside the file; also seeks to them.
bool Seek_To_Data(std::FILE* file, std::int64_t data_start, const Package_Directory_Entry& entry) {
  std::int64_t file_length = File_Length(file);
  if (file_length < 0 || data_start > file_length) return false;
  std::uint64_t room = static_cast<std::uint64_t>(file_length - data_start);
  // Comparing the offset with the room first, then the size with what remains, avoids a sum that
  // could wrap: with 800 bytes of room, offset 700 allows a size of up to 100.
  if (entry.Data_Offset > room || entry.Stored_Size > room - entry.Data_Offset) return false;
  return fseeko(file, data_start + static_cast<std::int64_t>(entry.Data_Offset), SEEK_SET) == 0;
}

// Zeroes the stored bytes in 4096-byte chunks, then blanks the name; the entry's sizes, offset and
// CRC stay in the directory.
bool Delete_In_Place(std::FILE* file, std::int64_t data_start, const Package_Directory_Entry& entry) {
  if (!Seek_To_Data(file, data_start, entry)) return false;
  static const std::uint8_t zeros[4096] = {};
  for (std::uint64_t left = entry.Stored_Size; left > 0;) {
    std::size_t chunk = left < sizeof zeros ? static_cast<std::size_t>(left) : sizeof zeros;
    if (std::fwrite(zeros, 1, chunk, file) != chunk) return false;
    left -= chunk;
  }
  // Blanks over the name's own bytes only; the line end stays as it was.
  if (fseeko(file, entry.Name_Line_Position, SEEK_SET) != 0) return false;
  std::string blanks(entry.Name.size(), ' ');
  if (std::fwrite(blanks.data(), 1, blanks.size(), file) != blanks.size()) return false;
  // Flushing makes a failed buffered write show here, before Open_File closes the file.
  return std::fflush(file) == 0;
}

Package_Block Load(std::FILE* file, std::int64_t data_start, const Package_Directory_Entry& entry,
                   const std::string& cipher_key) {
  const Package_Block none{nullptr, 0};
  const auto full_size = static_cast<std::size_t>(entry.Full_Size);
  const auto stored_size = static_cast<std::size_t>(entry.Stored_Size);
  // An entry that is not packed must store exactly its full size.
  if (entry.Packed == 0 && stored_size != full_size) return none;
  if (!Seek_To_Data(file, data_start, entry)) return none;

  if (entry.Packed == 0) {
    std::uint8_t* block = Package_Alloc(full_size);
    if (block == nullptr) return none;
    if (!Read_Exact(file, block, full_size)) {
      Package_Free(block);
      return none;
    }
    // An entry that is not packed is read straight into the returned block and deciphered there.
    if (!cipher_key.empty()) RC4_Crypt(block, static_cast<std::int64_t>(full_size), cipher_key);
    return {block, full_size};
  }

  std::uint8_t* scratch = Package_Alloc(stored_size);
  if (scratch == nullptr) return none;
  bool sound = Read_Exact(file, scratch, stored_size);
  if (sound) {
    if (!cipher_key.empty()) RC4_Crypt(scratch, static_cast<std::int64_t>(stored_size), cipher_key);
    // The CRC covers the stored bytes after deciphering, so a wrong key fails here.
    sound = crc32(0L, scratch, static_cast<uInt>(stored_size)) == entry.Crc32;
  }
  // No output block is allocated when the read or the CRC failed; Package_Alloc zero-fills, which
  // gives a short stream its zero tail.
  std::uint8_t* block = sound ? Package_Alloc(full_size) : nullptr;
  if (block != nullptr) {
    // A stream may write less than the full size (the rest stays zero), never more.
    if (Unpack_Block(scratch, stored_size, block, full_size) == 0) {
      Package_Free(block);
      block = nullptr;
    }
  }
  // The scratch copy is released on every path once it was allocated.
  Package_Free(scratch);
  if (block == nullptr) return none;
  return {block, full_size};
}

std::FILE* Open_Package(const std::string& path, int mode) {
  // An embedded NUL would silently shorten the path that c_str hands to fopen.
  if (path.find('\0') != std::string::npos) return nullptr;
  // Only the delete mode opens the file for writing.
  if (mode != Package_Mode_Delete) return std::fopen(path.c_str(), "rb");
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  // A missing package is created empty; "x" never truncates one that appeared meanwhile.
  if (file == nullptr && errno == ENOENT) file = std::fopen(path.c_str(), "w+bx");
  return file;
}

}  // namespace

int Package_Init() {
  Package_Directory.VBin4.clear();
  Package_Directory.VBin.clear();
  return 0;
}

std::string Package_Magic(Package_Version version) {
  // The version word, one fixed byte and a fixed text; the file's line end is not part of it,
  // since Read_Line drops it.
  return std::string(version == Package_Version::VBin4 ? "VBin4" : "VBin") + '\xA9' + "Quillframe Studios Ltd";
}

std::string Package_Fold_Name(std::string text) {
  // ASCII only: package names are ASCII, and a locale must not change a lookup.
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Package_File_Path(const std::string& package_path) {
  // Example: "data/Interface" becomes "data/Interface.bin"; "data.v2/Interface" too, because that
  // dot lies before the last component; "Interface." becomes "Interface..bin", because the dot is
  // the last character.
  std::size_t separator = package_path.find_last_of("\\/");
  std::size_t component = separator == std::string::npos ? 0 : separator + 1;
  std::size_t dot = package_path.rfind('.');
  bool has_extension =
      dot != std::string::npos && dot >= component && dot + 1 < package_path.size();
  return has_extension ? package_path : package_path + ".bin";
}

Package_Result Package_Entry(const std::string& package_path, const std::string& entry_name,
                             const std::string& cipher_key, int mode) {
  Package_Result failure{0, {nullptr, 0}};
  // Emptying both lists on each call leaves only the list of this package's version filled.
  Package_Init();
  Open_File file(Open_Package(Package_File_Path(package_path), mode));
  if (file.get() == nullptr || entry_name.empty()) return failure;

  Package_Listing listing;
  if (!Read_Directory(file.get(), true, listing)) return failure;
  std::vector<Package_Directory_Entry>& list =
      listing.Version == Package_Version::VBin4 ? Package_Directory.VBin4 : Package_Directory.VBin;
  // The moved entries live in Package_Directory, so found points into that global list until the
  // next call.
  list = std::move(listing.Entries);

  const std::string wanted = Package_Fold_Name(entry_name);
  const Package_Directory_Entry* found = nullptr;
  for (const Package_Directory_Entry& entry : list) {
    // The wanted name must equal folder followed by name, checked in two parts without joining
    // them: folder "walls/" and name "w02.bmp" match "Walls/W02.bmp".
    if (entry.Folder.size() + entry.Name.size() == wanted.size() &&
        wanted.compare(0, entry.Folder.size(), entry.Folder) == 0 &&
        wanted.compare(entry.Folder.size(), std::string::npos, entry.Name) == 0) {
      found = &entry;
      break;
    }
  }
  // The fields are checked before every mode, the size and CRC queries included.
  if (found == nullptr || !Entry_Fields_Sound(*found, listing.Version)) return failure;

  switch (mode) {
    case Package_Mode_Full_Size:
      return {static_cast<std::uint32_t>(found->Full_Size), {nullptr, 0}};
    case Package_Mode_Stored_Size:
      return {static_cast<std::uint32_t>(found->Stored_Size), {nullptr, 0}};
    case Package_Mode_Crc:
      return {found->Crc32, {nullptr, 0}};
    case Package_Mode_Delete:
      // Value 1 means the data and the name were overwritten and flushed.
      return {Delete_In_Place(file.get(), listing.Data_Start, *found) ? 1u : 0u, {nullptr, 0}};
    default:
      return {0, Load(file.get(), listing.Data_Start, *found, cipher_key)};
  }
}

Package_Block Package_Load_Entry(const std::string& package_path, const std::string& entry_name) {
  return Package_Entry(package_path, entry_name, std::string(), Package_Mode_Load).Block;
}

int Package_Free_Entry(Package_Block block) { return Package_Free(block.Data); }

// A size of 0 allocates one byte, so the result is non-null and can be freed.
std::uint8_t* Package_Alloc(std::size_t size) {
  return static_cast<std::uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
}

int Package_Free(std::uint8_t* block) {
  if (block == nullptr) return 0;
  std::free(block);
  return 1;
}

bool Package_List(const std::string& package_path, Package_Listing& listing) {
  Open_File file(Open_Package(Package_File_Path(package_path), Package_Mode_Load));
  // Reads the directory without folding it and leaves Package_Directory untouched.
  return file.get() != nullptr && Read_Directory(file.get(), false, listing);
}
