#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "roads/SampledLane.h"

namespace fb {

/// Where roads meet: the lanes that take traffic across (its connectors) and the filled area
/// they make, the convex hull of their ribbons.
struct Junction {
  std::vector<int> lanes;
  /// Counter-clockwise seen from above.
  std::vector<glm::vec2> outline;
  float y = 0.0f;
};

/// Finds the junctions of a graph. A connector is a lane that leaves a lane branching into
/// several, or joins a lane that several merge into; connectors whose ends touch make one
/// junction. A lane ending where connectors start leads into a junction, one starting where they
/// end comes out of it.
class Junctions {
 public:
  /// Marks the connectors and the lanes into and out of junctions in `lanes` (the graph's lanes
  /// sampled, in its order).
  static std::vector<Junction> find(const LaneGraph& graph, std::vector<SampledLane>& lanes,
                                    float halfWidth);

 private:
  static void markConnectors(const LaneGraph& graph, std::vector<SampledLane>& lanes);
  static std::vector<std::vector<int>> group(const std::vector<SampledLane>& lanes);
  static Junction area(const std::vector<SampledLane>& lanes, std::vector<int> members,
                       float halfWidth);
};

}  // namespace fb
