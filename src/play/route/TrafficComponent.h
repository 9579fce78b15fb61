#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// The traffic system's scene component as the game sets it up: on its first frame it centres
/// the traffic on the bus chosen in the garage.
class TrafficComponent : public Behaviour<TrafficComponent> {
 public:
  static ClassInfo describe();

  /// One per garage bus, in garage order.
  std::vector<Ref<GameObject>> players;
  int vehicleCount = 8;
  /// The vehicles the traffic drives (each on the traffic layer).
  std::vector<Ref<GameObject>> vehiclePool;
  float minDistanceToAdd = 40.0f;
  float distanceToRemove = 120.0f;
  float yellowLightTime = 3.0f;
  float greenLightTime = 10.0f;

  void onFirstFrame() override;
};

}  // namespace fb
