// Arbitrary text as a runner script: it is read into checked lines or refused with a line
// number, never anything else.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/GameClasses.h"
#include "script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto script = fb::Script::parse(text, "fuzz.txt", error, &fb::GameClasses::all());
  if (!script && error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
  return 0;
}
