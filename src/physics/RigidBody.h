#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// A body that physics moves, made of the colliders on its own object. Kinematic, physics
/// leaves it where it stands (its object may still be moved by hand) and it stops at once.
/// Fields are read and written around every physics step: the game sets them as it pleases.
class RigidBody : public Behaviour<RigidBody> {
 public:
  static ClassInfo describe() { return ClassInfo("RigidBody").onePerObject(); }
  bool isKinematic = false;
  /// Linear drag: every step the velocity loses `drag * step` of itself (all of it from 60 on).
  float drag = 0.0f;
  float angularDrag = 0.05f;
  float mass = 1.0f;
  bool useGravity = true;
  /// The centre of mass in the object's axes.
  glm::vec3 centerOfMass{0.0f};
  /// World velocities, written by physics after each step; setting them changes the body's.
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
