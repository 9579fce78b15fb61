#pragma once

#include <vector>

#include "scenes/SceneKit.h"

namespace fb {

struct DrivingSceneSpec;

/// Builds the scene's traffic root, inactive until the level start arms the traffic: the
/// traffic component, centred on the garage's buses, with the vehicles of the level being
/// started (or of the open world) as its pool, named "TrafficCar1", "TrafficCar2"... (kinematic
/// bodies sized by their scale, on the traffic layer), and the scene's roads (`TrafficLanes`).
class TrafficBuilder {
 public:
  static GameObject& build(SceneKit& kit, const DrivingSceneSpec& scene,
                           const std::vector<Ref<GameObject>>& buses);
};

}  // namespace fb
