// Feeds arbitrary bytes to the level loader as a level file: whatever they hold, loading ends
// with error lines and a scene, never a crash, a hang or a leak.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "scenes/LevelCatalog.h"

namespace {
std::filesystem::path scratchFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("farebox-fuzz-" + std::to_string(getpid()) + ".json");
  return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  fb::Log log;
  fb::DrivingSceneSpec scene = fb::LevelCatalog::load(scratchFile(), log, fb::SeatLimit{12, "Bus"});
  // Every mode the loader kept has the game's level count, whatever the file said.
  for (const fb::ModeSpec& mode : scene.modes) {
    if (mode.levels.size() != static_cast<std::size_t>(fb::LevelCatalog::kModeLevels[mode.mode])) {
      __builtin_trap();
    }
  }
  return 0;
}
