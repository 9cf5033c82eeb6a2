/*
 * Write_Package checks names and sizes, packs entries on a small thread pool, builds the count,
 * magic line and directory, and writes everything to a .partial file. It then reloads every entry
 * through the game's reader and only then renames the file over the target. Each Stored_Entry
 * feeds the directory's sizes and CRC, the data written and the summary counts. Directory offsets
 * and Write_File both walk the inputs in the same order, which is what makes each offset point at
 * its entry's data.
 */
#include "package_writer.h"

#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>

#include "block_encoder.h"
#include "resources/unpack_block.h"

namespace {

// Crc32 covers the bytes as stored: the packed block when Packed, otherwise the input itself.
struct Stored_Entry {
  bool Packed = false;
  std::vector<std::uint8_t> Block;  // the packed block, when packed
  std::uint32_t Crc32 = 0;
};

std::string Valid_Text(const std::string& text) {
  for (unsigned char c : text) {
    // Each name and folder is written as a CR LF line, so a CR or LF inside would break the
    // directory.
    if (c == '\r' || c == '\n' || c == 0 || c >= 0x80) return "has a byte that is not plain ASCII text";
  }
  return std::string();
}

std::string Validate(const std::vector<Package_Input>& inputs) {
  std::set<std::string> full_names;
  for (const Package_Input& input : inputs) {
    const std::string label = "entry \"" + input.Folder + input.Name + "\": ";
    if (input.Name.empty()) return "an entry has an empty name";
    if (std::string why = Valid_Text(input.Name); !why.empty()) return label + "name " + why;
    if (std::string why = Valid_Text(input.Folder); !why.empty()) return label + "folder " + why;
    // The duplicate check compares the folded folder plus name, the same key Read_Back loads by.
    if (!full_names.insert(Package_Fold_Name(input.Folder + input.Name)).second) {
      return label + "the name is already taken (names are compared without case)";
    }
    if (input.Bytes.size() >= Package_Size_Limit) return label + "2 GiB or larger";
  }
  return std::string();
}

// Packs the entry when that makes it smaller and the game's decoder gives it back.
Stored_Entry Store(const std::vector<std::uint8_t>& bytes) {
  Stored_Entry stored;
  // Entries under 4 bytes are always stored as they are.
  if (bytes.size() >= 4) {
    std::vector<std::uint8_t> block = Encode_Block(bytes.data(), bytes.size());
    // A block is kept only when it is strictly smaller and Unpack_Block restores exactly the
    // original bytes into a buffer of the original size. Any other count or content leaves the
    // entry unpacked.
    if (block.size() < bytes.size()) {
      std::vector<std::uint8_t> check(bytes.size());
      std::int32_t written = Unpack_Block(block.data(), block.size(), check.data(), check.size());
      if (static_cast<std::size_t>(written) == bytes.size() && check == bytes) {
        stored.Packed = true;
        stored.Block = std::move(block);
      }
    }
  }
  const std::vector<std::uint8_t>& data = stored.Packed ? stored.Block : bytes;
  stored.Crc32 = static_cast<std::uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
  return stored;
}

std::vector<Stored_Entry> Store_All(const std::vector<Package_Input>& inputs) {
  std::vector<Stored_Entry> stored(inputs.size());
  std::atomic<std::size_t> next{0};
  // The atomic counter hands out each index once, so every stored[i] is written by a single thread
  // and no lock is needed.
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < inputs.size();) stored[i] = Store(inputs[i].Bytes);
  };
  // hardware_concurrency can report 0, which max turns into 1. The calling thread also works, so
  // only threads - 1 are started.
  unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  return stored;
}

// Writes the low width bytes of value, little-endian.
void Put_Number(std::vector<std::uint8_t>& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put_Line(std::vector<std::uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back('\r');
  out.push_back('\n');
}

std::vector<std::uint8_t> Header_And_Directory(const std::vector<Package_Input>& inputs,
                                               const std::vector<Stored_Entry>& stored,
                                               Package_Version version) {
  // VBin4 uses 8-byte sizes and offsets, VBin 4-byte ones.
  const int width = version == Package_Version::VBin4 ? 8 : 4;
  std::vector<std::uint8_t> out;
  Put_Number(out, inputs.size(), 4);
  Put_Line(out, Package_Magic(version));
  // Offsets count from the start of the data area as a running sum of stored sizes. For example,
  // stored sizes 100 and 40 give offsets 0 and 100.
  std::uint64_t offset = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::uint64_t stored_size = stored[i].Packed ? stored[i].Block.size() : inputs[i].Bytes.size();
    out.push_back(stored[i].Packed ? 1 : 0);
    Put_Line(out, inputs[i].Name);
    Put_Line(out, inputs[i].Folder);
    Put_Number(out, inputs[i].Bytes.size(), width);
    Put_Number(out, stored_size, width);
    Put_Number(out, offset, width);
    Put_Number(out, stored[i].Crc32, 4);
    offset += stored_size;
  }
  return out;
}

bool Write_File(const std::string& path, const std::vector<std::uint8_t>& head,
                const std::vector<Package_Input>& inputs, const std::vector<Stored_Entry>& stored) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
  for (std::size_t i = 0; ok && i < inputs.size(); ++i) {
    const std::vector<std::uint8_t>& data = stored[i].Packed ? stored[i].Block : inputs[i].Bytes;
    // Empty entries skip fwrite entirely.
    ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
  }
  // fclose runs even after a failed write, and its own failure also fails the write.
  return std::fclose(file) == 0 && ok;
}

// Every entry loads back through the game's reader with its own bytes.
std::string Read_Back(const std::string& path, const std::vector<Package_Input>& inputs) {
  for (const Package_Input& input : inputs) {
    Package_Block block = Package_Load_Entry(path, input.Folder + input.Name);
    bool same = block.Data != nullptr && block.Size == input.Bytes.size() &&
                (block.Size == 0 || std::memcmp(block.Data, input.Bytes.data(), block.Size) == 0);
    Package_Free_Entry(block);
    if (!same) return "entry \"" + input.Folder + input.Name + "\" does not read back as written";
  }
  return std::string();
}

}  // namespace

Package_Write_Result Write_Package(const std::string& path, const std::vector<Package_Input>& inputs,
                                   Package_Version version) {
  Package_Write_Result result;
  result.Error = Validate(inputs);
  if (!result.Error.empty()) return result;

  std::vector<Stored_Entry> stored = Store_All(inputs);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    result.Full_Bytes += inputs[i].Bytes.size();
    result.Stored_Bytes += stored[i].Packed ? stored[i].Block.size() : inputs[i].Bytes.size();
    if (stored[i].Packed) ++result.Packed_Entries;
  }
  // Only VBin limits the whole data area. Its 4-byte offsets must stay below 2^31.
  if (version == Package_Version::VBin && result.Stored_Bytes >= Package_Size_Limit) {
    result.Error = "the data area is 2 GiB or larger, too large for a VBin package";
    return result;
  }

  // Written beside the target and moved over it only once it reads back.
  const std::string partial = path + ".partial";
  if (!Write_File(partial, Header_And_Directory(inputs, stored, version), inputs, stored)) {
    // A failed write leaves no partial file behind, and the target is never touched.
    std::remove(partial.c_str());
    result.Error = "cannot write " + partial;
    return result;
  }
  result.Error = Read_Back(partial, inputs);
  // The rename happens only after every entry reads back, so a failure before this point leaves
  // the file at path as it was.
  if (result.Error.empty() && std::rename(partial.c_str(), path.c_str()) != 0) {
    result.Error = "cannot move " + partial + " to " + path;
  }
  if (!result.Error.empty()) {
    std::remove(partial.c_str());
    return result;
  }
  result.Ok = true;
  return result;
}
