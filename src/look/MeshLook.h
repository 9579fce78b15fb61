#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace fb {

/// One corner of a mesh a scene builds for itself (its roads, its terrain), in the object's
/// axes: linear RGBA colour, alpha below 1 where it fades into what is under it.
struct LookVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
};

/// A triangle list, counter-clockwise seen from the side the normals point to (the world's
/// left-handed axes). Shared and never changed once built, so the window uploads it once.
struct LookMesh {
  std::vector<LookVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Drawn see-through, after the solids (paint over a surface, soft edges).
  bool blend = false;
};

/// Draws a mesh the scene built, as the object's transform places it. Several on one object
/// are drawn in the order they were added.
class MeshLook : public Behaviour<MeshLook> {
 public:
  static ClassInfo describe() { return ClassInfo("MeshLook").listed(); }
  std::shared_ptr<const LookMesh> mesh;
};

}  // namespace fb
