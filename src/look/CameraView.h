#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// A place the window's camera can look from. Of the views enabled on active objects, the one
/// with the highest priority is used (the first in hierarchy order on a tie).
class CameraView : public Behaviour<CameraView> {
 public:
  static ClassInfo describe() { return ClassInfo("CameraView"); }

  enum class Mode {
    /// From the object's point, along its forward axis.
    Fixed,
    /// Behind the first active child of the object, at `offset` in that child's axes, looking at
    /// a point `lookHeight` above it: a vehicle of a fleet, whichever is driven.
    Chase,
    /// From the object's point towards `target`'s, `lookHeight` above it.
    LookAt,
  };

  Mode mode = Mode::Fixed;
  int priority = 0;
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  glm::vec3 offset{0.0f, 6.0f, -17.0f};
  float lookHeight = 2.0f;
  Ref<GameObject> target;
};

}  // namespace fb
