#pragma once

#include <vector>

#include "roads/BandMesher.h"
#include "roads/RoadLook.h"

namespace fb {

/// The surfaces a look lays on the road field: the road itself below 0, then whatever lies
/// beside it outwards (a soft fringe, a kerb and pavement, a snow bank), and the upright faces
/// between raised ones and the road or the ground (the surfaces either side reach a little past
/// a wall, so none shows a gap at its foot or its top).
class SurfaceLayers {
 public:
  static std::vector<Band> bands(const RoadLook& look);
  static std::vector<Wall> walls(const RoadLook& look);
  /// How far past the road's edge the last surface reaches.
  static float outermost(const RoadLook& look);
  /// Every level a band or a wall starts or ends at.
  static std::vector<float> levels(const RoadLook& look);
};

}  // namespace fb
