#pragma once

#include <memory>

#include "engine/Component.h"
#include "traffic/LaneGraph.h"
#include "traffic/LightCycle.h"

namespace fb {

/// Lights a traffic light's model every frame as the light shows to one lane at its stop line:
/// `lamp_red`, `lamp_yellow` or `lamp_green`, the others dark. While the scene's traffic runs it
/// shows what the traffic obeys; before, the first phase's green.
class TrafficLightPose : public Behaviour<TrafficLightPose> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficLightPose"); }

  /// The scene's roads and the lane whose stop line this head faces.
  std::shared_ptr<const LaneGraph> roads;
  int lane = -1;

  /// What the head shows now.
  Signal signal() const;

  void onFrame() override;
};

}  // namespace fb
