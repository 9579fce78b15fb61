/*
 * Loads one driving scene's level file into a DrivingSceneSpec, passing a single ContentReader
 * through every step so that its error count covers the whole file. Roads and world are read
 * first, then each mode with its levels, then the open world. A level is parsed, checked against
 * its route, the buses and the scene, and swapped for the fallback level if either check fails.
 * Modes are brought to their fixed level count, so a level's index within a mode stays valid
 * whatever the file holds.
 */
#include "content/LevelCatalog.h"

#include "content/ContentReader.h"
#include "content/LaneReader.h"
#include "content/LevelReader.h"
#include "content/PickUpSpacing.h"
#include "content/RouteCheck.h"
#include "content/RouteReader.h"
#include "content/SceneCheck.h"
#include "content/WorldReader.h"

namespace fb {

namespace {
LevelSpec checkedLevel(ContentReader& in, const nlohmann::json& j, const std::string& where,
                       bool parking, const SeatLimit& seats, const BusRoom& room,
                       const DrivingSceneSpec& scene) {
  LevelSpec level = LevelReader::read(in, j, where);
  // The route result is stored first so that the scene check runs even when the route has failed;
  // one load then reports the problems of both.
  bool playable = RouteCheck::passes(in, level, where, parking, seats, room);
  if (SceneCheck::passes(in, level, where, scene) && playable) return level;
  in.error(where, "", "refused: the plain fallback level is played in its place");
  return LevelCatalog::fallbackLevel();
}

ModeSpec readMode(ContentReader& in, const nlohmann::json& j, const std::string& where,
                  const SeatLimit& seats, const BusRoom& room, const DrivingSceneSpec& scene) {
  ModeSpec mode;
  mode.mode = in.integer(j, "mode", where, -1);
  mode.name = in.text(j, "name", where, "");
  bool parking = mode.mode == LevelCatalog::kParkingMode;
  const nlohmann::json& levels = in.array(j, "levels", where);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::string at = mode.name + " level " + std::to_string(i + 1);
    mode.levels.push_back(checkedLevel(in, levels[i], at, parking, seats, room, scene));
  }
  // This has to come before kModeLevels is indexed, as the table has five entries. Index 3 is the
  // open world, which has no levels. The -1 tells load() to leave the mode out.
  if (mode.mode < 0 || mode.mode > 4 || mode.mode == 3) {
    in.error(where, "mode", "expected a level-play mode index (0, 1, 2 or 4)");
    mode.mode = -1;
    return mode;
  }
  auto wanted = static_cast<std::size_t>(LevelCatalog::kModeLevels[mode.mode]);
  if (mode.levels.size() != wanted) {
    in.error(where, "levels",
             "has " + std::to_string(mode.levels.size()) + " levels, the game has " +
                 std::to_string(wanted) + " for this mode");
    // Cuts surplus levels from the end or pads with the fallback: for mode 0, which wants 10, a
    // file with 12 keeps its first 10 and one with 8 gets two fallback levels.
    mode.levels.resize(wanted, LevelCatalog::fallbackLevel());
  }
  return mode;
}

OpenWorldSpec readOpenWorld(ContentReader& in, const nlohmann::json& j) {
  OpenWorldSpec world;
  auto spawn = j.is_object() ? j.find("spawn") : j.end();
  // A missing spawn is reported but the open world is still kept, with the default placement.
  if (spawn == j.end()) {
    in.error("openWorld", "spawn", "is missing");
  } else {
    world.spawn = in.placement(*spawn, "openWorld: spawn");
  }
  const nlohmann::json& pickups = in.array(j, "pickups", "openWorld", false);
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    std::string at = "openWorld: pickup " + std::to_string(i);
    PickUpSpec p;
    p.tag = in.text(pickups[i], "kind", at, "Coin");
    if (p.tag != "Coin" && p.tag != "Diamond") {
      in.error(at, "kind", "expected \"Coin\" or \"Diamond\"");
      p.tag = "Coin";
    }
    p.position = in.vec3(pickups[i], "position", at, p.position);
    // Every entry is pushed, even one whose kind was wrong, so the index in the spacing messages
    // below is the same as the one used here.
    world.pickups.push_back(p);
  }
  std::vector<PickUpSpacing::Item> items;
  for (std::size_t i = 0; i < world.pickups.size(); ++i) {
    items.push_back({"pickup " + std::to_string(i), world.pickups[i].position});
  }
  std::vector<bool> kept = PickUpSpacing::keep(in, items, "openWorld");
  std::vector<PickUpSpec> spaced;
  // kept runs parallel to world.pickups, so the list is filtered into a copy and replaced only
  // after the loop.
  for (std::size_t i = 0; i < world.pickups.size(); ++i) {
    if (kept[i]) spaced.push_back(world.pickups[i]);
  }
  world.pickups = std::move(spaced);
  world.traffic = RouteReader::bodies(in, j, "traffic", "openWorld", "vehicle", false);
  return world;
}
}  // namespace

int LevelSpec::boardingPassengers() const {
  int count = 0;
  for (const StopSpec& stop : stops) count += static_cast<int>(stop.passengers.size());
  return count;
}

LevelSpec LevelCatalog::fallbackLevel() {
  LevelSpec level;
  level.description = "Pick up the passenger at the stop and drive on to the terminal.";
  level.reward = 100;
  level.spawn = Placement{{0.0f, 0.5f, 0.0f}, 0.0f};
  // The route is a straight line along +z, with the stop 40 m and the terminal 80 m from the
  // origin. The passenger stands 3.5 m to the +x side and heads 270 degrees, which is -x, towards
  // the stop.
  level.stops.push_back(
      StopSpec{"Stop", {{0.0f, 0.0f, 40.0f}, 0.0f}, {{{3.5f, 0.0f, 40.0f}, 270.0f}}, {}});
  level.stops.push_back(StopSpec{"Terminal", {{0.0f, 0.0f, 80.0f}, 0.0f}, {}, {}});
  return level;
}

DrivingSceneSpec LevelCatalog::load(const std::filesystem::path& file, Log& log, SeatLimit seats,
                                    const BusRoom& room) {
  DrivingSceneSpec scene;
  ContentReader in(log, file);
  auto j = in.parse();
  if (!j) {
    // An unreadable file still returns a scene, with no modes but with its error count set.
    scene.errors = in.errors();
    return scene;
  }
  scene.scene = in.text(*j, "scene", "", "");
  // The levels are checked against the roads and the world they stand in, so those come first.
  if (j->contains("roads")) scene.roads = LaneReader::read(in, (*j)["roads"]);
  if (j->contains("world")) scene.world = WorldReader::read(in, (*j)["world"]);
  const nlohmann::json& modes = in.array(*j, "modes", "");
  for (std::size_t i = 0; i < modes.size(); ++i) {
    ModeSpec mode = readMode(in, modes[i], "mode " + std::to_string(i), seats, room, scene);
    if (mode.mode >= 0) scene.modes.push_back(std::move(mode));
  }
  if (j->contains("openWorld")) scene.openWorld = readOpenWorld(in, (*j)["openWorld"]);
  // Taken last, after every reader above has had its chance to report.
  scene.errors = in.errors();
  return scene;
}

}  // namespace fb
