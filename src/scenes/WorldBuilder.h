#pragma once

#include "content/WorldSpec.h"
#include "scenes/SceneKit.h"

namespace fb {

class GroundHeights;

/// Builds what a driving scene stands in from its world, on the scene's flat ground: the hills
/// ("Hills", a height field), the ground as it is drawn ("Terrain"), the scenery solids
/// ("<kind><n>" under "Scenery", each wearing its kind's model) and the sky with its fog, which
/// set the scene's Atmosphere.
class WorldBuilder {
 public:
  static void build(SceneKit& kit, const WorldSpec& world, const GroundHeights& ground);

 private:
  static void hills(SceneKit& kit, const GroundHeights& ground);
  static void scenery(SceneKit& kit, const WorldSpec& world, const GroundHeights& ground);
  static void atmosphere(SceneKit& kit, const WorldSpec& world);
};

}  // namespace fb
