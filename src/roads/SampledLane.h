#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "traffic/LaneGraph.h"

namespace fb {

class Log;

/// A lane's line cut into short steps, with its heading at each point, so markings and the road
/// beside it follow curves closely. Empty for a lane that cannot be drawn.
struct SampledLane {
  std::vector<glm::vec3> points;
  /// The unit direction of travel at each point, on the ground (x, z).
  std::vector<glm::vec2> tangents;
  std::vector<float> along;
  /// A lane through a junction (see `Junctions`): drawn as part of the junction's area.
  bool connector = false;
  /// It leads into a junction's connectors, or comes out of one.
  bool intoJunction = false;
  bool fromJunction = false;

  bool empty() const { return points.size() < 2; }
  float length() const { return along.empty() ? 0.0f : along.back(); }
  /// Right of the direction of travel, on the ground: +x when heading +z.
  glm::vec2 right(std::size_t i) const { return glm::vec2(tangents[i].y, -tangents[i].x); }

  /// Every lane of the graph, in its order, cut into steps of at most `step` metres; a lane with
  /// a point that is not finite is left empty, with an error line.
  static std::vector<SampledLane> of(const LaneGraph& graph, float step, Log& log);
};

inline glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}

}  // namespace fb
