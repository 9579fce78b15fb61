#pragma once

#include <memory>
#include <vector>

#include "scenes/SceneKit.h"

namespace fb {

struct DrivingSceneSpec;
class LaneGraph;

/// Builds the scene's traffic root, inactive until the level start arms the traffic: the
/// traffic component, centred on the garage's buses, with the vehicles of the level being
/// started (or of the open world) as its pool, named "TrafficCar1", "TrafficCar2"... (kinematic
/// bodies sized by their scale, on the traffic layer, each with its car's model on a child
/// "Model": a hatchback, saloon, van or lorry by its size unless the level names one, in the
/// paints taken in turn), and the scene's roads (`TrafficLanes`). The roads' lights stand apart
/// under "TrafficLights", one head at each stop line they rule, in play in every level.
class TrafficBuilder {
 public:
  static GameObject& build(SceneKit& kit, const DrivingSceneSpec& scene,
                           const std::vector<Ref<GameObject>>& buses);

 private:
  static void buildLights(SceneKit& kit, const std::shared_ptr<const LaneGraph>& roads);
};

}  // namespace fb
