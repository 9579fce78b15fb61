/*
 * Turns a level file into a `DrivingSceneSpec`, going down from modes to levels to stops and their
 * passengers. One `ContentReader` is passed through all the readers, with a `where` text that
 * grows on the way down so an error can say which entry it concerns. Bad content is reported and
 * reading goes on with a substitute value; only a mode with an unusable index is dropped.
 */
#include "scenes/LevelCatalog.h"

#include "scenes/ContentReader.h"

namespace fb {

namespace {
Placement readPlacement(ContentReader& in, const nlohmann::json& j, const char* field,
                        const std::string& where, bool required = true) {
  Placement p;
  auto it = j.is_object() ? j.find(field) : j.end();
  if (it == j.end()) {
    // A missing required placement is reported, and the default one, at the origin with yaw 0, is
    // returned so the level can still be read.
    if (required) in.error(where, field, "is missing");
    return p;
  }
  std::string at = where + ": " + field;
  p.position = in.vec3(*it, "position", at, p.position);
  p.yaw = in.number(*it, "yaw", at, 0.0f, false);
  return p;
}

StopSpec readStop(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  StopSpec stop;
  stop.name = in.text(j, "name", where, "Stop", false);
  // Read before the passengers, since a passenger's position falls back to the stop's.
  stop.at.position = in.vec3(j, "position", where, stop.at.position);
  stop.at.yaw = in.number(j, "yaw", where, 0.0f, false);
  const nlohmann::json& passengers = in.array(j, "passengers", where, false);
  for (std::size_t i = 0; i < passengers.size(); ++i) {
    std::string at = where + ": passenger " + std::to_string(i);
    Placement p;
    p.position = in.vec3(passengers[i], "position", at, stop.at.position);
    p.yaw = in.number(passengers[i], "yaw", at, 0.0f, false);
    stop.passengers.push_back(p);
  }
  return stop;
}

LevelSpec readLevel(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  LevelSpec level;
  level.description = in.text(j, "description", where, "");
  level.reward = in.integer(j, "reward", where, 0);
  level.spawn = readPlacement(in, j, "spawn", where);
  const nlohmann::json& stops = in.array(j, "stops", where);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    level.stops.push_back(readStop(in, stops[i], where + ": stop " + std::to_string(i + 1)));
  }
  // Reported only: the level stays in its mode with no stops, so the levels after it keep their
  // numbers.
  if (level.stops.empty()) in.error(where, "stops", "a route needs at least one stop");
  // Looked for first because `readPlacement` reports an absent field as an error; a level without
  // this view leaves the optional empty.
  if (j.is_object() && j.contains("camPosOnComplete")) {
    level.camPosOnComplete = readPlacement(in, j, "camPosOnComplete", where);
  }
  level.parkAreaDoor = in.flag(j, "parkAreaDoor", where, false);
  return level;
}

ModeSpec readMode(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  ModeSpec mode;
  mode.mode = in.integer(j, "mode", where, -1);
  mode.name = in.text(j, "name", where, "");
  const nlohmann::json& levels = in.array(j, "levels", where);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Levels are reported under the mode's name and counted from 1, so the name has to be read
    // before this loop.
    mode.levels.push_back(readLevel(in, levels[i], mode.name + " level " + std::to_string(i + 1)));
  }
  // Index 3 is the open world, which has no levels. This check must come before the table lookup
  // below, as the index goes straight into an array of five; -1 tells `load` to leave the mode
  // out.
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
    // Brings the list to the fixed count: for mode 0, a file with 8 levels gains two empty ones at
    // the end, and one with 12 loses its last two.
    mode.levels.resize(wanted);
  }
  return mode;
}

OpenWorldSpec readOpenWorld(ContentReader& in, const nlohmann::json& j) {
  OpenWorldSpec world;
  world.spawn = readPlacement(in, j, "spawn", "openWorld");
  const nlohmann::json& pickups = in.array(j, "pickups", "openWorld", false);
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    std::string at = "openWorld: pickup " + std::to_string(i);
    PickUpSpec p;
    p.tag = in.text(pickups[i], "kind", at, "Coin");
    if (p.tag != "Coin" && p.tag != "Diamond") {
      in.error(at, "kind", "expected \"Coin\" or \"Diamond\"");
      // An unknown kind is reported but the pickup stays, as a coin.
      p.tag = "Coin";
    }
    p.position = in.vec3(pickups[i], "position", at, p.position);
    world.pickups.push_back(p);
  }
  return world;
}
}  // namespace

DrivingSceneSpec LevelCatalog::load(const std::filesystem::path& file, Log& log) {
  DrivingSceneSpec spec;
  ContentReader in(log, file);
  auto j = in.parse();
  // A file that can't be parsed gives an empty spec, without modes or open world.
  if (!j) return spec;
  spec.scene = in.text(*j, "scene", "", "");
  const nlohmann::json& modes = in.array(*j, "modes", "");
  for (std::size_t i = 0; i < modes.size(); ++i) {
    ModeSpec mode = readMode(in, modes[i], "mode " + std::to_string(i));
    // Modes keep the file's order, so a mode's place in this list need not equal its `mode` index.
    if (mode.mode >= 0) spec.modes.push_back(std::move(mode));
  }
  // The open world is optional, and its absence is no error.
  if (j->contains("openWorld")) spec.openWorld = readOpenWorld(in, (*j)["openWorld"]);
  return spec;
}

}  // namespace fb
