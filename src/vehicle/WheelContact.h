#pragma once

#include "engine/Ref.h"
#include "physics/Collider.h"

namespace fb {

/// What one wheel of a vehicle touches, as the physics reports it every step (a test or a script
/// may fill it instead): whether it stands on something, and the collider under it.
struct WheelContact {
  bool grounded = false;
  Ref<Collider> ground;
};

}  // namespace fb
