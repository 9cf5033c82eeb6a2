// Any bytes through the encoder and back through the game's decoder: the same bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "block_encoder.h"
#include "resources/unpack_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> block = Encode_Block(data, size);
  std::vector<std::uint8_t> output(size);
  std::int32_t written = Unpack_Block(block.data(), block.size(), output.data(), output.size());
  if (Unpacked_Size(block.data(), block.size()) != size) __builtin_trap();
  if (size == 0) return 0;  // an empty block writes nothing, which reads as a failure
  if (static_cast<std::size_t>(written) != size || std::memcmp(output.data(), data, size) != 0) __builtin_trap();
  return 0;
}
