/*
 * Works out the ground each level's car park takes up and lines its edges with spare car bays.
 * Kerbs are shared out among the levels by their nearest start and boxed in; a level that gets
 * none has a box grown round its start and stop bays instead. The spare bays are then laid along
 * the four edges of such a box, leaving out those too near the level's stops, props or path.
 */
#include "scenes/ParkingLots.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fb {

namespace {
// A box that grows to hold what is added. It starts inside out, lo above hi, so the first point
// sets both corners and an untouched box is told by lo.x still being above hi.x.
struct Area {
  glm::vec2 lo{std::numeric_limits<float>::max()};
  glm::vec2 hi{std::numeric_limits<float>::lowest()};

  void add(glm::vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  void add(const GroundRect& r) {
    for (glm::vec2 c : r.corners()) add(c);
  }
  bool empty() const { return lo.x > hi.x; }
  // The result has no yaw, so turned kerbs widen the lot to an upright box round their corners.
  GroundRect rect() const {
    glm::vec2 mid = 0.5f * (lo + hi);
    return GroundRect{{mid.x, 0.0f, mid.y}, 0.0f, hi - lo};
  }
};

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

// On a tie the earlier level wins. With no levels it returns 0, which is no valid index, so the
// caller must rule that out first.
std::size_t nearestStart(const std::vector<const LevelSpec*>& levels, glm::vec2 p) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    float d = glm::distance(ground(levels[i]->spawn.position), p);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // Two equal path points make a segment of no length; t then stays 0 and the distance is to that
  // point, with no division by zero.
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

// Round either rectangle a circle through its corners: apart when the circles are.
float reach(const GroundRect& r) {
  return 0.5f * glm::length(r.size);
}

// Whether a bay there would be in the level's way: on a stop's bay, a prop or the bus's path.
bool inTheWay(const GroundRect& bay, const LevelSpec& level) {
  glm::vec2 c = ground(bay.position);
  constexpr float kRoom = 1.0f;
  for (const StopSpec& stop : level.stops) {
    GroundRect zone{stop.at.position, stop.at.yaw, stop.bay.size};
    if (glm::distance(c, ground(zone.position)) < reach(bay) + reach(zone) + kRoom) return true;
  }
  for (const BodySpec& prop : level.route.props) {
    if (glm::distance(c, ground(prop.at.position)) < reach(bay) + kRoom + 0.5f * prop.size.z) {
      return true;
    }
  }
  // The bus sweeps some way either side of the path it drives.
  constexpr float kSweep = 4.0f;
  for (std::size_t i = 1; i < level.path.size(); ++i) {
    glm::vec2 a = ground(level.path[i - 1]);
    glm::vec2 b = ground(level.path[i]);
    // A car bay's reach is about 3.06 m, so its centre must stay some 7.06 m from the path. A path
    // of fewer than two points has no segment and blocks nothing.
    if (distanceToSegment(c, a, b) < reach(bay) + kSweep) return true;
  }
  return false;
}
}  // namespace

std::vector<Bay> ParkingLots::spareBays(const GroundRect& lot, const LevelSpec& level) {
  std::vector<Bay> bays;
  int number = static_cast<int>(level.stops.size());
  glm::vec2 half = 0.5f * lot.size;
  // Each edge: its middle's offset from the lot's centre (across, along), the way along it and
  // its length; the bays face in, their backs to the kerb.
  struct Edge {
    glm::vec2 middle;
    glm::vec2 along;
    float length;
  };
  const Edge edges[] = {{{0.0f, -half.y}, {1.0f, 0.0f}, lot.size.x},
                        {{0.0f, half.y}, {1.0f, 0.0f}, lot.size.x},
                        {{-half.x, 0.0f}, {0.0f, 1.0f}, lot.size.y},
                        {{half.x, 0.0f}, {0.0f, 1.0f}, lot.size.y}};
  constexpr float kFromKerb = 0.6f;
  for (const Edge& e : edges) {
    // Leaves at least a bay's length free at both ends of the edge. For 40 m that is (40 - 11) /
    // 2.7 = 10.7, so 10 bays; a short edge gives zero or less and the loop does not run.
    int count = static_cast<int>(std::floor((e.length - 2.0f * kCarBay.y) / kCarBay.x));
    glm::vec2 inward = -glm::normalize(e.middle);
    glm::vec2 depth = inward * (kFromKerb + 0.5f * kCarBay.y);
    for (int k = 0; k < count && number < 99; ++k) {
      // Centres the row on the edge's middle: 10 bays run from -12.15 m to 12.15 m.
      float along = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * kCarBay.x;
      glm::vec2 local = e.middle + depth + along * e.along;
      glm::vec2 at = lot.at(local.x, local.y);
      glm::vec2 facing = inward.x * lot.right() + inward.y * lot.forward();
      GroundRect bay{
          {at.x, lot.position.y, at.y}, glm::degrees(std::atan2(facing.x, facing.y)), kCarBay};
      // The number moves on only when a bay is kept, so dropped ones leave no gaps: after 3 stops
      // the first spare bay is 4, and none goes past 99.
      if (!inTheWay(bay, level)) bays.push_back({bay, ++number});
    }
  }
  return bays;
}

std::vector<GroundRect> ParkingLots::of(const DrivingSceneSpec& scene) {
  std::vector<const LevelSpec*> levels;
  for (const ModeSpec& mode : scene.modes) {
    for (const LevelSpec& level : mode.levels) levels.push_back(&level);
  }
  std::vector<Area> kerbed(levels.size());
  for (const ScenerySpec& s : scene.world.scenery) {
    if (s.kind != "Kerb" || levels.empty()) continue;
    GroundRect kerb{s.at.position, s.at.yaw, {s.size.x, s.size.z}};
    kerbed[nearestStart(levels, ground(s.at.position))].add(kerb);
  }
  std::vector<GroundRect> lots;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!kerbed[i].empty()) {
      lots.push_back(kerbed[i].rect());
      continue;
    }
    Area open;
    open.add(ground(levels[i]->spawn.position));
    for (const StopSpec& stop : levels[i]->stops) {
      open.add(GroundRect{stop.at.position, stop.at.yaw, stop.bay.size});
    }
    // Even a level without stops gets room this way: its start alone becomes a 24 m square.
    open.lo -= glm::vec2(kMargin);
    open.hi += glm::vec2(kMargin);
    lots.push_back(open.rect());
  }
  return lots;
}

}  // namespace fb
