#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace fb {

/// A body that physics moves. Kinematic, physics leaves it where it stands.
class RigidBody : public Behaviour<RigidBody> {
 public:
  static ClassInfo describe() { return ClassInfo("RigidBody"); }
  bool isKinematic = false;
  float drag = 0.0f;
  float mass = 1.0f;
  glm::vec3 velocity{0.0f};
};

}  // namespace fb
