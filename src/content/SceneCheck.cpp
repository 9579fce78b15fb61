/*
 * Checks a level's path against its scene, seen from above with heights ignored. The path must
 * start near the spawn, come near the stops in their order, and keep its distance from each
 * solid's turned rectangle. The spawn itself must also stand near a lane where the scene has any.
 * The three checks run independently, so a failure in one does not hide the problems of another.
 */
#include "content/SceneCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "content/ContentReader.h"

namespace fb {

namespace {
glm::vec2 flat(const glm::vec3& p) {
  return {p.x, p.z};
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // Where along the segment the nearest point lies, held between its ends. From (0, 0) to (10, 0),
  // the point (12, 3) gives 1.2, held to 1, and a distance of about 3.6. A segment of no length
  // gives 0 and so measures to its one point.
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

std::string metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
  return text;
}

// A solid's footprint seen from above: a box of `size` turned by `yaw`.
struct Footprint {
  std::string name;
  glm::vec2 centre;
  glm::vec2 right;
  glm::vec2 ahead;
  glm::vec2 half;

  Footprint(std::string n, const Placement& at, glm::vec3 size) : name(std::move(n)) {
    float yaw = glm::radians(at.yaw);
    centre = flat(at.position);
    // A yaw of 0 looks along +z with right along +x; at 90 degrees ahead is +x and right is -z.
    // Both are unit vectors, so the dot products in distance() come out in metres.
    ahead = {std::sin(yaw), std::cos(yaw)};
    right = {ahead.y, -ahead.x};
    half = 0.5f * glm::vec2(size.x, size.z);
  }
  // Folds the point into one quarter of the box and measures what sticks out past the half sizes;
  // inside the box it is 0. With half sizes (1, 2), a point 3 to the side and 1 ahead leaves (2,
  // 0), so 2 m.
  float distance(glm::vec2 p) const {
    glm::vec2 d = p - centre;
    glm::vec2 local(std::abs(glm::dot(d, right)), std::abs(glm::dot(d, ahead)));
    return glm::length(glm::max(local - half, glm::vec2(0.0f)));
  }
  // Sampled finely enough for the clearance asked: no step skips a corner by more than 5 cm.
  float distance(glm::vec2 a, glm::vec2 b) const {
    // The box lies within a circle of its half diagonal, so a segment this far from the centre
    // cannot come closer than the clearance. The huge value only means "far enough" and is no real
    // distance.
    if (segmentDistance(centre, a, b) > glm::length(half) + SceneCheck::kClearance) {
      return std::numeric_limits<float>::max();
    }
    int steps = std::max(1, static_cast<int>(glm::length(b - a) / 0.1f));
    // Bounds the work on very long segments; beyond 10 km the samples lie more than 0.1 m apart.
    steps = std::min(steps, 100000);
    float best = std::numeric_limits<float>::max();
    for (int k = 0; k <= steps; ++k) {
      best = std::min(best, distance(a + (b - a) * (static_cast<float>(k) / steps)));
    }
    return best;
  }
};

std::vector<Footprint> solidsOf(const LevelSpec& level, const DrivingSceneSpec& scene) {
  // Named as the builders name them, so the designer finds the one in the way.
  std::vector<Footprint> out;
  // Numbers run per kind, and separately for scenery and props, so "scenery Cone1" and "prop
  // Cone1" can both exist. The order of both lists must stay as it is, or the names point at other
  // solids.
  std::map<std::string, int> scenery, props;
  for (const ScenerySpec& s : scene.world.scenery) {
    out.emplace_back("scenery " + s.kind + std::to_string(++scenery[s.kind]), s.at, s.size);
  }
  for (const BodySpec& p : level.route.props) {
    out.emplace_back("prop " + p.kind + std::to_string(++props[p.kind]), p.at, p.size);
  }
  return out;
}
}  // namespace

bool SceneCheck::passes(ContentReader& in, const LevelSpec& level, const std::string& where,
                        const DrivingSceneSpec& scene) {
  if (level.path.empty()) return true;
  bool ok = startsAtTheSpawn(in, level, where, scene);
  ok = passesTheStops(in, level, where) && ok;
  // Each check is called before `ok` is looked at, so that all three report.
  return keepsClear(in, level, where, scene) && ok;
}

bool SceneCheck::startsAtTheSpawn(ContentReader& in, const LevelSpec& level,
                                  const std::string& where, const DrivingSceneSpec& scene) {
  bool ok = true;
  glm::vec2 spawn = flat(level.spawn.position);
  if (glm::length(flat(level.path.front()) - spawn) > kStopReach) {
    in.error(where, "path",
             "starts " + metres(glm::length(flat(level.path.front()) - spawn)) +
                 " from the spawn; it must start where the bus is put");
    ok = false;
  }
  // Without lanes there is nothing to measure against, so the spawn is accepted wherever it
  // stands.
  if (scene.roads && !scene.roads->lanes().empty()) {
    glm::vec3 lane = scene.roads->pointAt(scene.roads->nearest(level.spawn.position));
    float off = glm::length(flat(lane) - spawn);
    if (off > kRoadReach) {
      in.error(where, "spawn", "stands " + metres(off) + " from the nearest lane: not on a road");
      ok = false;
    }
  }
  return ok;
}

// Walks the path once: for each stop it looks for the first segment within reach, starting at the
// segment where the stop before was found.
bool SceneCheck::passesTheStops(ContentReader& in, const LevelSpec& level,
                                const std::string& where) {
  const std::vector<glm::vec3>& path = level.path;
  std::size_t from = 0;
  for (std::size_t k = 0; k < level.stops.size(); ++k) {
    glm::vec2 zone = flat(level.stops[k].at.position);
    std::size_t found = path.size();
    for (std::size_t i = from; i < path.size() && found == path.size(); ++i) {
      glm::vec2 a = flat(path[i]);
      // The last point is paired with itself, so a path of a single point can still reach a stop.
      glm::vec2 b = i + 1 < path.size() ? flat(path[i + 1]) : a;
      if (segmentDistance(zone, a, b) <= kStopReach) found = i;
    }
    if (found == path.size()) {
      in.error(where + ": stop " + std::to_string(k + 1), "path",
               "does not pass within " + metres(kStopReach) + " of the zone" +
                   (k ? " after the stop before it" : ""));
      // Gives up at the first stop missed, since the search for the next one would have no place
      // to start from.
      return false;
    }
    // The same segment stays open to the next stop, as one long segment may pass several.
    from = found;
  }
  return true;
}

bool SceneCheck::keepsClear(ContentReader& in, const LevelSpec& level, const std::string& where,
                            const DrivingSceneSpec& scene) {
  bool ok = true;
  const std::vector<glm::vec3>& path = level.path;
  for (const Footprint& solid : solidsOf(level, scene)) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      float d = solid.distance(flat(path[i]), flat(path[i + 1]));
      if (d < kClearance) {
        in.error(where, "path",
                 "passes " + metres(d) + " from " + solid.name + " between points " +
                     std::to_string(i + 1) + " and " + std::to_string(i + 2) + ", under the " +
                     metres(kClearance) + " a bus needs");
        ok = false;
        // One error per solid is enough; the next solid is still checked.
        break;
      }
    }
  }
  return ok;
}

}  // namespace fb
