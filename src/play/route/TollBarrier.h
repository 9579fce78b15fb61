#pragma once

#include "engine/Component.h"
#include "look/Animator.h"
#include "physics/Collider.h"

namespace fb {

/// A toll plaza's barrier, on the hinge of its arm: the arm is a solid across the bus's lane
/// that the bus cannot pass while the plaza's barrier animation (`TollPlazaAnimator`, off until
/// the toll is paid) is off. When the animation plays, the arm no longer blocks and swings up;
/// off again, the arm swings down and blocks once it is down.
class TollBarrier : public Behaviour<TollBarrier> {
 public:
  static ClassInfo describe();

  /// The plaza's barrier animation.
  Ref<Animator> plaza;
  /// The arm's solid.
  Ref<Collider> arm;
  /// Seconds the arm takes to swing all the way up or down.
  float swingTime = 1.0f;

  /// The arm is out of the bus's way.
  bool open() const { return plaza && plaza->enabled(); }

  void onFrame() override;

 private:
  void pose();

  /// How far up the arm is: 0 down, 1 up.
  float lift_ = 0.0f;
};

}  // namespace fb
