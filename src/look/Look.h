#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// How the window's renderer draws an object. Without one it draws the object's colliders in
/// plain grey (solids) or white (trigger volumes).
class Look : public Behaviour<Look> {
 public:
  static ClassInfo describe() { return ClassInfo("Look").listed(); }

  enum class Shape {
    /// The object's colliders, as they are shaped.
    Colliders,
    /// A box of `size`, standing on the object's point (an object that has no collider).
    Box,
    /// A standing capsule `size.x` wide and `size.y` tall, its feet on the object's point.
    Capsule,
    /// A cloud of sparks round the object's point, `size.x` across, while the object is active.
    Burst,
  };

  Shape shape = Shape::Colliders;
  /// Linear RGB with alpha; below 1 the object is see-through.
  glm::vec4 color{0.6f, 0.6f, 0.6f, 1.0f};
  glm::vec3 size{1.0f};
  /// A burst drawn a few metres ahead of the camera wherever the object stands, as a phone
  /// game plays its pick-up and cheer effects over the view.
  bool inFrontOfCamera = false;
};

}  // namespace fb
