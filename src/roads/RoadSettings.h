#pragma once

#include "roads/RoadStyle.h"

namespace fb {

/// What a scene's roads are built with.
struct RoadSettings {
  RoadStyle style = RoadStyle::City;
  /// The width of one lane, centred on the lane's line.
  float laneWidth = 3.5f;
  /// The spacing of the grid the surfaces are laid on: finer follows curves closer, for more
  /// vertices.
  float cellSize = 1.5f;
};

}  // namespace fb
