#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace fb {

/// The shapes a collider can take, all in the object's own axes and scaled by its world scale.
enum class ShapeKind { Box, Sphere, Capsule, Mesh, HeightField };

/// Triangles for a mesh collider: three indices per triangle into `vertices`.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
};

/// A grid of heights for a height-field collider: `columns` along x, `rows` along z, `spacing`
/// metres apart, row by row, centred on the object.
struct HeightGrid {
  int columns = 0;
  int rows = 0;
  float spacing = 1.0f;
  std::vector<float> heights;
};

/// A collision shape, or a trigger volume when `isTrigger`. On an object with a `RigidBody` it
/// is part of that body; elsewhere it stands still where its object is (moving the object moves
/// it). Disabled, or on an inactive object, it raises nothing and nothing hits it; enabled again,
/// it can raise again. Shape fields are read when it is enabled.
class Collider : public Behaviour<Collider> {
 public:
  static ClassInfo describe() { return ClassInfo("Collider").listed(); }
  bool isTrigger = false;
  /// A trigger only: a body counts as entering once, seen from above, it lies wholly inside the
  /// volume and faces within `enclosingTurn` degrees of the volume's heading (its z axis), not at
  /// its first touch: a bay that takes a vehicle parked in it. Read at every physics step.
  bool enclosing = false;
  float enclosingTurn = 180.0f;
  ShapeKind shape = ShapeKind::Box;
  /// The shape's centre in the object's axes.
  glm::vec3 center{0.0f};
  /// Box: full width, height and length.
  glm::vec3 size{1.0f};
  /// Sphere and capsule: the radius; capsule: the full height along y, caps included.
  float radius = 0.5f;
  float height = 2.0f;
  std::shared_ptr<const TriangleMesh> mesh;
  std::shared_ptr<const HeightGrid> heightGrid;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
