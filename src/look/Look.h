#pragma once

#include <glm/glm.hpp>
#include <string>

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
  /// Linear RGB with alpha; below 1 the object is see-through. On a model it tints the
  /// `livery` material (a bus's or a car's paint, a figure's clothes) and nothing else.
  glm::vec4 color{0.6f, 0.6f, 0.6f, 1.0f};
  /// A shape's size; a model's scale (1 draws it as it was made).
  glm::vec3 size{1.0f};
  /// A model of `data/models/` by its name (`bus_city_hopper`), drawn in place of `shape`; the
  /// object's colliders stay as they are (the window draws them too on its debug key). A name
  /// that cannot be read draws the plain stand-in box.
  std::string model;
  /// Where the model's origin (its ground point) stands, in the object's axes: an object
  /// whose point is the middle of its collider puts its model's feet half a height below.
  glm::vec3 offset{0.0f};
  /// A burst drawn a few metres ahead of the camera wherever the object stands, as a phone
  /// game plays its pick-up and cheer effects over the view.
  bool inFrontOfCamera = false;
};

}  // namespace fb
