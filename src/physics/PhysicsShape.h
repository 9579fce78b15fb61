#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class btCollisionShape;
class btStridingMeshInterface;

namespace fb {

class Collider;

/// The Bullet shape made of one collider at one world scale, with whatever Bullet keeps pointing
/// into (a mesh's index arrays, a height field's grid) kept alive beside it.
class PhysicsShape {
 public:
  /// Shapes a broken collider (a mesh without triangles, a grid that does not match its size)
  /// as a small box and says why in `problem`.
  static PhysicsShape make(const Collider& collider, const glm::vec3& scale, std::string* problem);

  PhysicsShape(PhysicsShape&&) noexcept;
  PhysicsShape& operator=(PhysicsShape&&) noexcept;
  ~PhysicsShape();

  btCollisionShape& shape() const { return *shape_; }
  /// Where the shape's own origin sits in the object's axes (scaled).
  const glm::vec3& offset() const { return offset_; }

 private:
  PhysicsShape() = default;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btStridingMeshInterface> meshData_;
  std::shared_ptr<const void> keepAlive_;
  glm::vec3 offset_{0.0f};
};

}  // namespace fb
