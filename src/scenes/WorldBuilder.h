#pragma once

#include "scenes/SceneKit.h"
#include "scenes/WorldSpec.h"

namespace fb {

struct HeightGrid;

/// Builds what a driving scene stands in from its world: the ground ("Ground", a flat box with
/// its top at height 0 or a height field of the hills), the scenery solids ("<kind><n>" under
/// "Scenery") and the fog ("Fog", a SceneFog component).
class WorldBuilder {
 public:
  static void build(SceneKit& kit, const WorldSpec& world);
  /// The hills as a height field: the ground's heights on its grid, centred on its centre.
  static HeightGrid heights(const GroundSpec& ground);

 private:
  static void ground(SceneKit& kit, const GroundSpec& ground);
  static void scenery(SceneKit& kit, const std::vector<ScenerySpec>& scenery);
};

}  // namespace fb
