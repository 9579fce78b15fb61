#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "look/Animator.h"

namespace fb {

/// Moves an obstacle's piece (a cone, a barrel) out of the bus's way once the obstacle's
/// animation is switched on (the bus reached it): over `time` seconds by `shift` metres in its
/// parent's axes, from where it was built.
class MoveAside : public Behaviour<MoveAside> {
 public:
  static ClassInfo describe() { return ClassInfo("MoveAside"); }

  Ref<Animator> trigger;
  glm::vec3 shift{0.0f};
  float time = 1.0f;

  void onFrame() override;

 private:
  glm::vec3 home_{0.0f};
  float done_ = -1.0f;  // how far it has moved, 0 to 1; below 0 before the first frame
};

}  // namespace fb
