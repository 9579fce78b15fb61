#include "scenes/ParkingLots.h"

#include <limits>

namespace fb {

namespace {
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
  GroundRect rect() const {
    glm::vec2 mid = 0.5f * (lo + hi);
    return GroundRect{{mid.x, 0.0f, mid.y}, 0.0f, hi - lo};
  }
};

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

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
}  // namespace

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
    open.lo -= glm::vec2(kMargin);
    open.hi += glm::vec2(kMargin);
    lots.push_back(open.rect());
  }
  return lots;
}

}  // namespace fb
