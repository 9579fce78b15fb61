/*
 * Flattens a level's 3D placements into the ground-plane points the autopilot drives by.
 */
#include "autopilot/AutopilotRoute.h"

#include "content/LevelCatalog.h"

namespace fb {

namespace {
glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

void addAll(std::vector<glm::vec2>& to, const std::vector<Placement>& places) {
  for (const Placement& p : places) to.push_back(flat(p.position));
}
}  // namespace

AutopilotRoute AutopilotRoute::of(const LevelSpec& level) {
  AutopilotRoute route;
  for (const StopSpec& stop : level.stops) route.stops.push_back(flat(stop.at.position));
  // A single point makes no segment to follow, so a shorter path falls back to spawn plus stops,
  // which is why the stops are gathered first.
  if (level.path.size() >= 2) {
    for (const glm::vec3& p : level.path) route.line.push_back(flat(p));
  } else {
    route.line.push_back(flat(level.spawn.position));
    route.line.insert(route.line.end(), route.stops.begin(), route.stops.end());
  }
  // Services are grouped by kind, not sorted by where the line meets them.
  addAll(route.services, level.route.tolls);
  addAll(route.services, level.route.washStations);
  addAll(route.services, level.route.repairShops);
  return route;
}

}  // namespace fb
