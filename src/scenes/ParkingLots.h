#pragma once

#include <vector>

#include "content/LevelCatalog.h"
#include "roads/Bay.h"
#include "roads/GroundRect.h"

namespace fb {

/// The car parks of a parking world, paved for its roads: each level's lot is the ground its
/// kerbs close in (the kerbs nearer that level's start than any other's), or, without kerbs, the
/// ground round its start and its bays with room to turn.
class ParkingLots {
 public:
  /// One lot a level, in the order of the scene's modes and their levels.
  static std::vector<GroundRect> of(const DrivingSceneSpec& scene);
  /// The car bays painted along a lot's edges, facing in, so it reads as a car park: none where
  /// one would touch the level's stop bays, its props or the path its bus takes. Numbered on
  /// from the level's own bays.
  static std::vector<Bay> spareBays(const GroundRect& lot, const LevelSpec& level);

  /// How far past its start and bays a lot without kerbs reaches.
  static constexpr float kMargin = 12.0f;
  /// A car's bay: across and along.
  static constexpr glm::vec2 kCarBay{2.7f, 5.5f};
};

}  // namespace fb
