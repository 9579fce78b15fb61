#pragma once

#include <memory>

#include "content/LevelCatalog.h"
#include "roads/RoadSettings.h"
#include "scenes/RoadCache.h"
#include "scenes/SceneKit.h"

namespace fb {

class GroundHeights;
class LevelManager;

/// Draws a driving scene's roads from its lanes (and, in a car park, its lots): the "Roads"
/// object wears them as meshes laid on the ground, in the world's style; each level's root holds
/// its stops' bays ("StopBays"), painted and numbered, so the bays shown are the level's.
class RoadSurfaceBuilder {
 public:
  /// The roads the scene drew (built once per scene and kept: see RoadCache).
  static std::shared_ptr<const RoadSurfaces> build(SceneKit& kit, const DrivingSceneSpec& scene,
                                                   const GroundHeights& ground);
  /// Paints every level's stop bays under its root in the level table.
  static void paintBays(SceneKit& kit, const DrivingSceneSpec& scene, const LevelManager& table,
                        const GroundHeights& ground);
  static RoadSettings settingsOf(WorldStyle style);

  /// The grid a car park's lots are laid on.
  static constexpr float kLotCell = 3.0f;
};

}  // namespace fb
