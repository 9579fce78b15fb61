#pragma once

#include "engine/Ref.h"
#include "physics/Collider.h"

namespace fb {

/// What one wheel of a vehicle touches, as the physics reports it every step (a test or a script
/// may fill it instead): whether it stands on something, the collider under it, and how far it
/// has turned on its axle (radians, growing while the vehicle rolls forward), which a drawn wheel
/// follows.
struct WheelContact {
  bool grounded = false;
  Ref<Collider> ground;
  float rolled = 0.0f;
};

}  // namespace fb
