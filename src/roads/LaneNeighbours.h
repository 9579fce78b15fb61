#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "roads/SampledLane.h"

namespace fb {

/// The nearest lane running beside a lane's point on one side, the same way or the other, and
/// the point of it across from there. None past a lane and a bit for the same way (the next lane
/// of a wider road), past three lanes for the other way (a road's far side, even where one
/// direction swings out round a stop).
struct Neighbour {
  int lane = -1;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
  bool opposite = false;

  bool found() const { return lane >= 0; }
};

struct BesideLane {
  Neighbour left;
  Neighbour right;
};

/// The neighbours of every point of every lane (connectors have none, and are no one's; nor is
/// a lane its own, nor of the lanes it leads into or comes from).
class LaneNeighbours {
 public:
  static std::vector<std::vector<BesideLane>> of(const LaneGraph& graph,
                                                 const std::vector<SampledLane>& lanes,
                                                 float laneWidth);
};

}  // namespace fb
