// Feeds arbitrary bytes to the level loader as a level file: whatever they hold, loading ends
// with error lines and a scene, never a crash, a hang or a leak; and a level of what loaded plays
// its first six seconds, the bus at full throttle and the traffic running, without one either.
// The window plays a file with errors on its fallbacks, so those are played too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzFile.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "host/GameEngine.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "vehicle/VehicleInput.h"

namespace {
constexpr int kOpenWorldMode = 3;
constexpr double kStep = 1.0 / 60.0;
constexpr int kPlayedFrames = 360;  // six seconds

const fb::BusCatalog& shippedBuses() {
  static const fb::BusCatalog buses = [] {
    fb::Log quiet;
    return fb::BusCatalog::load(fb::GameContent::defaultDir() / "buses.json", quiet);
  }();
  return buses;
}

// A mode that plays in the file's own scene, chosen by `pick`; none when there is nothing to play.
std::optional<int> modeToPlay(const fb::DrivingSceneSpec& scene, std::size_t pick) {
  std::vector<int> modes;
  for (const fb::ModeSpec& mode : scene.modes) {
    if (fb::GameScenes::sceneForMode(mode.mode) == scene.scene) modes.push_back(mode.mode);
  }
  if (scene.openWorld && scene.scene == fb::GameScenes::sceneForMode(kOpenWorldMode)) {
    modes.push_back(kOpenWorldMode);
  }
  if (modes.empty()) return std::nullopt;
  return modes[pick % modes.size()];
}

// The scene built as a launch builds it, with the level picked as the menu would.
void play(fb::DrivingSceneSpec scene, std::size_t pick) {
  std::optional<int> mode = modeToPlay(scene, pick);
  if (!mode) return;
  int levels = fb::LevelCatalog::kModeLevels[*mode];
  int level = levels > 0 ? static_cast<int>(pick % static_cast<std::size_t>(levels)) : 0;
  const std::string name = scene.scene;
  fb::GameContent content;  // declared first: the engine's scenes read it to the end
  content.buses = shippedBuses();
  content.drivingScenes.push_back(std::move(scene));
  fb::GameEngine engine(fb::GameOptions{1, std::nullopt, false, std::nullopt, {}});
  fb::GameScenes::registerAll(engine, content);
  fb::DataController::setLastSelectedGameMode(*mode);
  fb::DataController::setSceneToLoad(name);
  fb::ApplicationController::SelectedLevel() = level;
  fb::DataController::setLastSelectedLevel(level);
  engine.world().beginBuild();
  fb::GameScenes::buildPersistent(engine.world());
  engine.world().endBuild();
  engine.scenes().loadNow(name);
  fb::VehicleInput::set(fb::DriveInput{1.0f, 0.0f, 0.0f});
  for (int frame = 0; frame < kPlayedFrames; ++frame) engine.frame(kStep);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fb::Log log;
  fb::DrivingSceneSpec scene = fb::LevelCatalog::load(
      fb::fuzz::writeScratch("level.json", data, size), log, shippedBuses().fewestSeats());
  // Every mode the loader kept has the game's level count, whatever the file said.
  for (const fb::ModeSpec& mode : scene.modes) {
    if (mode.levels.size() != static_cast<std::size_t>(fb::LevelCatalog::kModeLevels[mode.mode])) {
      __builtin_trap();
    }
  }
  play(std::move(scene), size);
  return 0;
}
