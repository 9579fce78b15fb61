#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Poses a figure's model (`person`, `officer`) every frame: seated, its legs bent forward at
/// the hips; else walking while it moves, legs and arms swinging about their joints in turn,
/// their stride and swing following how fast it goes; standing straight while it does not.
class PersonPose : public Behaviour<PersonPose> {
 public:
  static ClassInfo describe() { return ClassInfo("PersonPose"); }

  /// A figure on a seat of the bus.
  bool seated = false;

  /// The speed it walks at, as last seen (m/s).
  float speed() const { return speed_; }

  void onFrame() override;

 private:
  void measure(float dt);
  void sit();
  void walk(float dt);

  glm::vec3 last_{0.0f};
  bool seen_ = false;
  float speed_ = 0.0f;
  float phase_ = 0.0f;
};

}  // namespace fb
