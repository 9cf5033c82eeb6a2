// grvk_pack: makes, lists and extracts resource packages.
//   grvk_pack create OUT.bin [--vbin] FILE...   entries named by the files' base names
//   grvk_pack list PKG                          name, packed flag, full size, stored size, CRC-32
//   grvk_pack extract PKG NAME OUT              through the game's own reader
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package_writer.h"
#include "resources/package_reader.h"

namespace {

// Returns 2 for bad arguments, which keeps them apart from Fail's 1.
int Usage() {
  std::fprintf(stderr,
               "usage: grvk_pack create OUT.bin [--vbin] FILE... | list PKG | extract PKG NAME OUT\n");
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "grvk_pack: %s\n", message.c_str());
  return 1;
}

// Either slash counts as a separator. A path that ends in one gives an empty name, which
// Write_Package rejects.
std::string Base_Name(const std::string& path) {
  std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

int Create(const std::string& out, bool vbin, const std::vector<std::string>& files) {
  std::vector<Package_Input> inputs;
  for (const std::string& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot read " + path);
    Package_Input input;
    input.Name = Base_Name(path);
    // Only bad() is checked afterwards, since hitting the end of the file is how this read
    // normally stops.
    input.Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail("cannot read " + path);
    inputs.push_back(std::move(input));
  }
  Package_Write_Result result =
      Write_Package(out, inputs, vbin ? Package_Version::VBin : Package_Version::VBin4);
  if (!result.Ok) return Fail(out + ": " + result.Error);
  std::printf("%s: %zu entries (%zu packed), %" PRIu64 " bytes stored as %" PRIu64 "\n", out.c_str(),
              inputs.size(), result.Packed_Entries, result.Full_Bytes, result.Stored_Bytes);
  return 0;
}

int List(const std::string& package) {
  Package_Listing listing;
  if (!Package_List(package, listing)) return Fail(package + ": not a readable package");
  for (const Package_Directory_Entry& entry : listing.Entries) {
    // The folder is printed joined to the front of the name, the packed flag as 0 or 1, and the
    // CRC-32 as 8 hex digits.
    std::printf("%s%s %d %" PRIu64 " %" PRIu64 " %08" PRIx32 "\n", entry.Folder.c_str(),
                entry.Name.c_str(), entry.Packed != 0 ? 1 : 0, entry.Full_Size, entry.Stored_Size,
                entry.Crc32);
  }
  return 0;
}

int Extract(const std::string& package, const std::string& name, const std::string& out) {
  Package_Block block = Package_Load_Entry(package, name);
  if (block.Data == nullptr) return Fail(package + ": no entry \"" + name + "\" could be loaded");
  std::FILE* file = std::fopen(out.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(block.Data, 1, block.Size, file) == block.Size;
  // The fclose result is checked because buffered write errors can surface only at close. The
  // entry is freed on every path after a successful load.
  if (file != nullptr && std::fclose(file) != 0) ok = false;
  Package_Free_Entry(block);
  return ok ? 0 : Fail("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is dropped, so args[0] is the command.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  // Package_Init runs before any reader call that list, extract or create's read-back makes.
  Package_Init();
  const std::string& command = args[0];
  if (command == "create" && args.size() >= 3) {
    // --vbin is recognised only right after OUT. For example, "create out.bin a --vbin" treats
    // --vbin as a file to read.
    bool vbin = args[2] == "--vbin";
    std::vector<std::string> files(args.begin() + (vbin ? 3 : 2), args.end());
    // "create OUT --vbin" with no files falls through to usage.
    if (files.empty()) return Usage();
    return Create(args[1], vbin, files);
  }
  // list and extract need exactly their argument counts, otherwise usage is printed.
  if (command == "list" && args.size() == 2) return List(args[1]);
  if (command == "extract" && args.size() == 4) return Extract(args[1], args[2], args[3]);
  return Usage();
}
