#pragma once

#include "content/LevelCatalog.h"
#include "scenes/RoadCache.h"
#include "scenes/SceneKit.h"

namespace fb {

class GroundHeights;
class LevelManager;

/// Stands a world's decor (DressingPlan) in its scene, each piece a model standing on the
/// ground drawn under it, with no collider: the world's under "Dressing", each level's benches
/// under its root in the level table ("Benches"), so only the played level's show.
class DressingBuilder {
 public:
  static void build(SceneKit& kit, const DrivingSceneSpec& scene, const RoadSurfaces& roads,
                    const LevelManager& table, const GroundHeights& ground);
};

}  // namespace fb
