#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Sits on the player's bus and measures how hard it is knocked: the speed its body lost (or
/// gained) across the physics step in which a contact began, the strongest since last taken.
class SoundRigContacts : public Behaviour<SoundRigContacts> {
 public:
  static ClassInfo describe() { return ClassInfo("SoundRigContacts").onePerObject(); }

  /// The strongest knock since the last call, in metres a second; 0 when there was none.
  float take();

  void onFixedStep() override;
  void onCollisionStart(const Collision& collision) override;

 private:
  glm::vec3 before_{0.0f};
  float strongest_ = 0.0f;
};

}  // namespace fb
