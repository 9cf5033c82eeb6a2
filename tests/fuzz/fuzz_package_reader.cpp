// Any bytes as a package file: every mode of the reader, on the names the file's own
// directory gives and on one it does not have. The deletion runs last, as it writes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/package_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/grvk_fuzz_package_" + std::to_string(getpid()) + ".bin";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  std::vector<std::string> names = {"panel.bmp"};
  Package_Listing listing;
  if (Package_List(path, listing)) {
    for (std::size_t i = 0; i < listing.Entries.size() && i < 4; ++i) {
      names.push_back(listing.Entries[i].Folder + listing.Entries[i].Name);
    }
  }
  for (const std::string& name : names) {
    for (int mode : {Package_Mode_Load, Package_Mode_Full_Size, Package_Mode_Stored_Size, Package_Mode_Crc}) {
      Package_Result result = Package_Entry(path, name, mode == Package_Mode_Load ? "" : "Key", mode);
      Package_Free_Entry(result.Block);
    }
    Package_Free_Entry(Package_Entry(path, name, "Key", Package_Mode_Load).Block);
  }
  Package_Entry(path, names.back(), "", Package_Mode_Delete);
  return 0;
}
