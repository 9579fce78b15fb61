#pragma once

#include <vector>

#include "roads/Bay.h"
#include "roads/GroundRect.h"
#include "traffic/LaneGraph.h"

namespace fb {

/// What a scene's roads are built from: its lanes (none: a scene without roads), paved areas
/// besides them (a car park's lots) and the bays painted on them (stop zones, parking bays).
struct RoadPlan {
  const LaneGraph* lanes = nullptr;
  std::vector<GroundRect> lots;
  std::vector<Bay> bays;
};

}  // namespace fb
