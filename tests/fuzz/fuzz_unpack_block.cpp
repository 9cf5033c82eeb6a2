// Any bytes as a packed block, decoded into an output whose capacity the first two
// bytes choose; the decoder must stay inside both buffers.
#include <cstdint>
#include <cstring>
#include <memory>

#include "resources/unpack_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capacity = (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) * 4;
  // Exact-size copies, so any read or write past either end is caught.
  auto block = std::make_unique<std::uint8_t[]>(size - 2);
  std::memcpy(block.get(), data + 2, size - 2);
  auto output = std::make_unique<std::uint8_t[]>(capacity);
  std::int32_t written = Unpack_Block(block.get(), size - 2, output.get(), capacity);
  if (written < 0 || static_cast<std::size_t>(written) > capacity) __builtin_trap();
  Unpacked_Size(block.get(), size - 2);
  return 0;
}
