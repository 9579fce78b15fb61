#pragma once

#include "content/WorldSpec.h"
#include "scenes/SceneKit.h"

namespace fb {

struct HeightGrid;

/// Builds what a driving scene stands in from its world, on the scene's flat ground: the hills
/// ("Hills", a height field), the scenery solids ("<kind><n>" under "Scenery") and the fog,
/// which sets the scene's Atmosphere.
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
