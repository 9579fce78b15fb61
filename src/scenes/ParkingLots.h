#pragma once

#include <vector>

#include "content/LevelCatalog.h"
#include "roads/GroundRect.h"

namespace fb {

/// The car parks of a parking world, paved for its roads: each level's lot is the ground its
/// kerbs close in (the kerbs nearer that level's start than any other's), or, without kerbs, the
/// ground round its start and its bays with room to turn.
class ParkingLots {
 public:
  static std::vector<GroundRect> of(const DrivingSceneSpec& scene);

  /// How far past its start and bays a lot without kerbs reaches.
  static constexpr float kMargin = 12.0f;
};

}  // namespace fb
