#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace fb {

struct LevelSpec;

/// A level as the autopilot drives it: the line along the roads (the level's `path`, else
/// straight from the spawn to each stop's zone point in turn), the stops' zone points in
/// order, and the places where the bus is held and a panel asks to pay (tolls, the wash, the
/// repair shop), all seen from above (x, z).
struct AutopilotRoute {
  std::vector<glm::vec2> line;
  std::vector<glm::vec2> stops;
  std::vector<glm::vec2> services;

  static AutopilotRoute of(const LevelSpec& level);
};

}  // namespace fb
