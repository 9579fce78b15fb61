#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "look/Animator.h"

namespace fb {

/// One level of a mode: its route targets, passengers, stops, reward and task text.
struct LevelsData {
  /// The route target shown for each leg; entry k - 1 is the target of the leg ending at stop k.
  std::vector<Ref<GameObject>> Destinations;
  /// The passengers of the level, in release order.
  std::vector<Ref<GameObject>> LevelPassenger;
  /// One per stop: their number is the number of stops.
  std::vector<Ref<GameObject>> EndPoints;
  std::vector<Ref<GameObject>> LevelPassengerSets;
  /// Camera view shown when a Parking level's bus is parked (optional).
  Ref<GameObject> camPosOnComplete;
  /// The parking-area door, enabled when a Parking level's bus is parked (optional).
  Ref<Animator> parkAreaDoorAnimator;
  int LevelReward = 0;
  /// Seconds a run may take for its time star; 0: no time asked.
  float ParSeconds = 0.0f;
  std::string LevelDescription;
};

}  // namespace fb
