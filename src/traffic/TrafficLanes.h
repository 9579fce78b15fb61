#pragma once

#include <memory>

#include "engine/Component.h"
#include "traffic/LaneGraph.h"

namespace fb {

/// The scene's roads for the traffic: `TrafficSystem::initialise` drives the vehicles along the
/// lanes of the first one found on an active object. Without one the vehicles stand where they
/// were added.
class TrafficLanes : public Behaviour<TrafficLanes> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficLanes"); }
  std::shared_ptr<const LaneGraph> graph;
};

}  // namespace fb
