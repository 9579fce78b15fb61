/*
 * Fills a LevelSpec field by field from one JSON object, handing route events and sky to their own
 * readers. A bad value is reported and replaced by a default, so a level always comes back;
 * whether it can be played is not decided here. The where text grows on the way down, for example
 * to "City level 2: stop 3: bay", so an error line points to the exact spot.
 */
#include "content/LevelReader.h"

#include "content/ContentReader.h"
#include "content/RouteReader.h"
#include "content/SkyReader.h"

namespace fb {

LevelSpec LevelReader::read(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  LevelSpec level;
  level.description = in.text(j, "description", where, "");
  level.reward = in.integer(j, "reward", where, 0);
  // Both ends are allowed: 0 and 100000 are kept, while -5 or 100001 pays 0.
  if (level.reward < 0 || level.reward > kMostReward) {
    in.error(where, "reward",
             "expected whole coins from 0 to " + std::to_string(kMostReward) + "; 0 is paid");
    level.reward = 0;
  }
  level.par = readPar(in, j, where);
  level.spawn = placementField(in, j, "spawn", where);
  const nlohmann::json& stops = in.array(j, "stops", where);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    level.stops.push_back(readStop(in, stops[i], where + ": stop " + std::to_string(i + 1)));
  }
  level.route = RouteReader::read(in, j, where);
  // The field is looked for first because placementField reports a missing one as an error, and
  // this one is optional.
  if (j.is_object() && j.contains("camPosOnComplete")) {
    level.camPosOnComplete = placementField(in, j, "camPosOnComplete", where);
  }
  level.parkAreaDoor = in.flag(j, "parkAreaDoor", where, false);
  if (j.is_object() && j.contains("path")) level.path = in.points(j, "path", where);
  level.sky = SkyReader::read(in, j, where);
  return level;
}

float LevelReader::readPar(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  // The presence check must come before j["par"]: on a const JSON object, operator[] requires the
  // key to exist.
  if (!j.is_object() || !j.contains("par")) return 0.0f;
  const nlohmann::json& par = j["par"];
  if (par.is_number() && par.get<double>() > 0.0 && par.get<double>() <= kLongestPar) {
    return par.get<float>();
  }
  in.error(where, "par",
           "expected seconds above 0 up to " + std::to_string(static_cast<int>(kLongestPar)) +
               "; no time star is asked");
  return 0.0f;
}

StopSpec LevelReader::readStop(ContentReader& in, const nlohmann::json& j,
                               const std::string& where) {
  StopSpec stop;
  stop.name = in.text(j, "name", where, "Stop", false);
  // The stop's position and heading sit directly in the stop object, not under a field of their
  // own, so j itself is read as the placement.
  stop.at = in.placement(j, where);
  stop.passengers = in.placements(j, "passengers", where, "passenger");
  if (j.is_object() && j.contains("bay")) stop.bay = readBay(in, j["bay"], where + ": bay");
  return stop;
}

BaySpec LevelReader::readBay(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  BaySpec bay;
  glm::vec2 size = in.vec2(j, "size", where, bay.size, false);
  // Width and length are taken together or not at all: [4, 0] keeps the default 4.5 by 16 m.
  if (size.x > 0.0f && size.y > 0.0f) {
    bay.size = size;
  } else {
    in.error(where, "size", "expected two sizes above 0 [width, length]");
  }
  float turn = in.number(j, "turn", where, bay.turn, false);
  // Both limits are accepted; a turn of 200 is reported and leaves the default 20 degrees.
  if (turn >= 0.0f && turn <= 180.0f) {
    bay.turn = turn;
  } else {
    in.error(where, "turn", "expected degrees from 0 to 180");
  }
  return bay;
}

Placement LevelReader::placementField(ContentReader& in, const nlohmann::json& j, const char* field,
                                      const std::string& where) {
  // For anything but an object the lookup counts as not found, so it is reported as missing and
  // gives a default placement.
  auto it = j.is_object() ? j.find(field) : j.end();
  if (it == j.end()) {
    in.error(where, field, "is missing");
    return Placement{};
  }
  return in.placement(*it, where + ": " + field);
}

}  // namespace fb
