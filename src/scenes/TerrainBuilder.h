#pragma once

#include <memory>

#include "content/WorldSpec.h"
#include "look/MeshLook.h"
#include "scenes/SceneKit.h"

namespace fb {

class GroundHeights;

/// Draws the ground a driving scene stands on ("Terrain"): the hills from the very heights the
/// physics drives on, cut into the same triangles, grass turning to earth where it is steep and
/// drier high up; around them, out to where the fog hides everything, flat ground in the world's
/// colour (grass, snow, tarmac), a little below the roads so neither fights the other for depth;
/// each in tiles, the hills' first.
class TerrainBuilder {
 public:
  static void build(SceneKit& kit, const GroundSpec& look, const GroundHeights& ground);

  static std::shared_ptr<const LookMesh> hills(const GroundSpec& look, const GroundHeights& ground);
  /// The flat ground round the hills' grid (everywhere without hills), `kReach` metres each way
  /// from the world's origin.
  static std::shared_ptr<const LookMesh> flat(const GroundSpec& look, const GroundHeights& ground);

  static constexpr float kReach = 3000.0f;
  /// The tiles each is drawn in, metres a side (`MeshTiles`): so that the window draws what is
  /// in view. The hills' cells are small, the flat ground's large.
  static constexpr float kHillTile = 64.0f;
  static constexpr float kFlatTile = 200.0f;
  /// Below the physics' ground (0) by more than depth precision far off can tell apart from the
  /// roads' 2 cm above it, and by too little to see under a wheel.
  static constexpr float kFlatHeight = -0.08f;
};

}  // namespace fb
