/*
 * Gathers the game's content from a data directory into one GameContent: buses, driving scenes,
 * player texts and comfort limits. load() takes each file from the given directory, while
 * loadOver() lets a directory replace single files and uses the shipped ones for the rest. Both
 * pass their choice of paths to read(), which loads the buses before the scenes because the scene
 * loader needs figures from them.
 */
#include "content/GameContent.h"

#include "content/ComfortFile.h"
#include "content/PlayerTextsFile.h"
#include "engine/Log.h"
#include "store/InstallDir.h"

namespace fb {

// Returns a pointer into drivingScenes, valid until that vector changes, or null for an unknown
// name.
const DrivingSceneSpec* GameContent::drivingScene(std::string_view name) const {
  for (const auto& s : drivingScenes) {
    if (s.scene == name) return &s;
  }
  return nullptr;
}

namespace {
namespace fs = std::filesystem;

// The file `dir` holds under one of `names`, else the shipped one.
fs::path over(const fs::path& dir, std::initializer_list<fs::path> names, const fs::path& shipped) {
  // The order of names is their priority. The shipped path is returned without checking that it
  // exists, so a missing file shows up when it is read.
  for (const fs::path& name : names) {
    if (fs::exists(dir / name)) return dir / name;
  }
  return GameContent::defaultDir() / shipped;
}
}  // namespace

// Sums the errors of the buses and scenes and the misnamed scenes; texts and comfort limits are
// not part of it.
int GameContent::errors() const {
  int count = buses.errors() + misnamed;
  for (const DrivingSceneSpec& scene : drivingScenes) count += scene.errors;
  return count;
}

GameContent GameContent::load(const std::filesystem::path& dir, Log& log) {
  GameContent content = read(
      dir / "buses.json",
      [&dir](const std::string& scene) { return dir / "levels" / (scene + ".json"); }, log);
  content.texts = PlayerTextsFile::load(dir / "ui", log);
  content.comfort = ComfortFile::load(dir / "comfort.json", log);
  return content;
}

GameContent GameContent::loadOver(const std::filesystem::path& dir, Log& log) {
  GameContent content = read(
      over(dir, {"buses.json"}, "buses.json"),
      [&dir](const std::string& scene) {
        fs::path name = scene + ".json";
        // A scene may lie in a levels folder or directly in dir; if both exist, the one in levels
        // is used.
        return over(dir, {fs::path("levels") / name, name}, fs::path("levels") / name);
      },
      log);
  // Player texts come from the shipped directory even here, so dir cannot replace them.
  content.texts = PlayerTextsFile::load(defaultDir() / "ui", log);
  content.comfort = ComfortFile::load(over(dir, {"comfort.json"}, "comfort.json"), log);
  return content;
}

GameContent GameContent::read(
    const std::filesystem::path& buses,
    const std::function<std::filesystem::path(const std::string&)>& levels, Log& log) {
  GameContent content;
  content.buses = BusCatalog::load(buses, log);
  // Adds one entry for each name in kDrivingScenes, in that order, even when its file could not be
  // read. The levels callback is used only during this call, which is why its callers may capture
  // dir by reference.
  for (const char* scene : GameContent::kDrivingScenes) {
    std::filesystem::path file = levels(scene);
    DrivingSceneSpec loaded =
        LevelCatalog::load(file, log, content.buses.fewestSeats(), content.buses.biggest());
    // The scene takes the expected name either way, so drivingScene() finds it. Only a different
    // name is logged and counted here; an empty one is filled in quietly.
    if (loaded.scene != scene) {
      if (!loaded.scene.empty()) {
        log.error(file.string() + ": field 'scene': names " + loaded.scene + ", expected " + scene);
        ++content.misnamed;
      }
      loaded.scene = scene;
    }
    content.drivingScenes.push_back(std::move(loaded));
  }
  return content;
}

// An installed game reads its own copy; a build reads the source tree it was built from.
GameContent GameContent::loadFor(const std::optional<std::filesystem::path>& over, Log& log) {
  return over ? loadOver(*over, log) : load(defaultDir(), log);
}

std::filesystem::path GameContent::defaultDir() {
  // Worked out on the first call and kept, so the directory stays the same for the whole run.
  static const std::filesystem::path dir =
      InstallDir::shared("buses.json").value_or(std::filesystem::path(FAREBOX_DATA_DIR));
  return dir;
}

}  // namespace fb
