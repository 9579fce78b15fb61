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
    /// Behind the first active child of the object, at `offset` in that child's axes turned
    /// only by its heading, looking at a point `lookHeight` above it: a vehicle of a fleet,
    /// whichever is driven. It rides on a spring and swings out of turns, looking into them.
    Chase,
    /// From the object's point towards `target`'s, `lookHeight` above it.
    LookAt,
    /// From the object's point along its forward axis, riding with a vehicle: the driver's
    /// seat, which the player may choose in place of the chase view. Never picked on its own:
    /// the chase view looks for one among the children of the vehicle it follows.
    Seat,
  };

  Mode mode = Mode::Fixed;
  int priority = 0;
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  glm::vec3 offset{0.0f, 6.0f, -17.0f};
  float lookHeight = 2.0f;
  /// How far into a turn a chase view swings: the heading the vehicle's turning will reach in
  /// this many seconds, at most `maxSwing` degrees.
  float swingSeconds = 0.5f;
  float maxSwing = 20.0f;
  /// A look-at view that stays out of the solids between it and what it looks at, as the chase
  /// view does (a door camera by a shelter).
  bool keepClear = false;
  /// Seconds the camera takes to move here smoothly from the view before; 0 cuts at once.
  float glideSeconds = 0.0f;
  Ref<GameObject> target;
};

}  // namespace fb
