#pragma once

#include <string>

#include "content/LevelCatalog.h"

namespace fb {

class ContentReader;

/// What a level's path must do for a driver following it to play the level in its scene: start
/// where the bus is put (on a road, where the scene has roads), pass each stop's zone in the
/// stops' order, and keep clear of every solid the scene and the level stand there.
class SceneCheck {
 public:
  /// How near the path passes a stop's zone point.
  static constexpr float kStopReach = 2.0f;
  /// How far the path keeps from a solid's footprint: half the widest bus and a little.
  static constexpr float kClearance = 1.5f;
  /// How far the spawn may stand from a traffic lane (lanes run 3.5 m beside a street's middle).
  static constexpr float kRoadReach = 6.0f;

  /// Reports every problem as an error line; false when the level must not be played. A level
  /// without a path passes (nothing follows it).
  static bool passes(ContentReader& in, const LevelSpec& level, const std::string& where,
                     const DrivingSceneSpec& scene);

 private:
  static bool startsAtTheSpawn(ContentReader& in, const LevelSpec& level, const std::string& where,
                               const DrivingSceneSpec& scene);
  static bool passesTheStops(ContentReader& in, const LevelSpec& level, const std::string& where);
  static bool keepsClear(ContentReader& in, const LevelSpec& level, const std::string& where,
                         const DrivingSceneSpec& scene);
};

}  // namespace fb
