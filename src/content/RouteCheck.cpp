/*
 * Decides whether a level's stops can be played through. An empty route ends the check at once,
 * while the later checks all run, so one load reports every problem they find. Each check writes
 * its own error lines and returns a verdict, which passes() combines.
 */
#include "content/RouteCheck.h"

#include <sstream>

#include "content/ContentReader.h"

namespace fb {

bool RouteCheck::passes(ContentReader& in, const LevelSpec& level, const std::string& where,
                        bool parking, const SeatLimit& seats, const BusRoom& room) {
  if (level.stops.empty()) {
    in.error(
        where, "stops",
        parking ? "a parking level needs at least one zone" : "a route needs at least one stop");
    return false;
  }
  bool ok = stopsWait(in, level, where);
  // The call stands left of && so that it still runs, and reports, when the check before it has
  // failed.
  ok = baysHold(in, level, where, room) && ok;
  if (level.boardingPassengers() > seats.seats) {
    in.error(where, "stops",
             std::to_string(level.boardingPassengers()) + " passengers board, more than the " +
                 std::to_string(seats.seats) + " seated figures of the bus '" + seats.bus + "'");
    ok = false;
  }
  return ok;
}

bool RouteCheck::baysHold(ContentReader& in, const LevelSpec& level, const std::string& where,
                          const BusRoom& room) {
  bool ok = true;
  for (std::size_t k = 0; k < level.stops.size(); ++k) {
    glm::vec2 bay = level.stops[k].bay.size;
    // Both sides are compared without turning the bay: x against the widest bus, y against the
    // longest. An exact fit is accepted.
    if (bay.x >= room.footprint.x && bay.y >= room.footprint.y) continue;
    std::ostringstream problem;
    problem << "a bay of " << bay.x << " x " << bay.y << " m cannot hold every bus (the widest is "
            << room.footprint.x << " m, '" << room.longest << "' " << room.footprint.y
            << " m long): the stop would never take it";
    in.error(where + ": stop " + std::to_string(k + 1) + ": bay", "size", problem.str());
    ok = false;
  }
  return ok;
}

bool RouteCheck::stopsWait(ContentReader& in, const LevelSpec& level, const std::string& where) {
  bool ok = true;
  // Needs at least one stop, or the subtraction would wrap around; passes() has turned empty
  // routes away. With a single stop, last is 0 and only the rule for the last stop applies.
  std::size_t last = level.stops.size() - 1;
  for (std::size_t k = 0; k < level.stops.size(); ++k) {
    std::string stop = where + ": stop " + std::to_string(k + 1);
    bool waiting = !level.stops[k].passengers.empty();
    if (k < last && !waiting) {
      in.error(stop, "passengers",
               "a stop before the last needs a waiting passenger, or the door button never comes "
               "back");
      ok = false;
    }
    if (k == last && waiting) {
      in.error(stop, "passengers",
               "nobody can board at the last stop: everyone aboard gets off there");
      ok = false;
    }
  }
  return ok;
}

}  // namespace fb
