#pragma once

#include <memory>

#include "look/MeshLook.h"
#include "roads/RoadMesh.h"

namespace fb {

class GroundHeights;

/// A road mesh as the window draws it: the triangles whose corners are all opaque in one mesh,
/// those fading into what is under them (soft dirt edges, worn paint) in a second, blended one.
struct RoadLookMeshes {
  std::shared_ptr<const LookMesh> solid;
  std::shared_ptr<const LookMesh> blend;
};

/// Turns a road mesh into the meshes a `MeshLook` draws, laid on the ground: every corner is
/// raised by the ground's height under it (and a little more on hills, whose cells bend under
/// the road's), so the roads follow the terrain the bus drives on, and lit as it is.
class RoadLookMesh {
 public:
  static RoadLookMeshes of(const RoadMesh& mesh, const GroundHeights& ground);

  /// How far above hills the roads are drawn, over their own lift above flat ground.
  static constexpr float kHillLift = 0.05f;
};

}  // namespace fb
