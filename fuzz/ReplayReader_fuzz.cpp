// Arbitrary bytes as a replay file: refused with a reason, or read into a replay that writes
// back to the very same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string error;
  std::optional<fb::ReplayFile> file = fb::ReplayFile::parse(bytes, error);
  if (!file && error.empty()) __builtin_trap();
  if (file && file->bytes() != bytes) __builtin_trap();
  return 0;
}
