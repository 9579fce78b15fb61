/*
 * Adds the slow turn and a share of any pending quick turn to one angle, then writes it as yaw;
 * inactivity clears both.
 */
#include "poses/Turntable.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace fb {

void Turntable::Present() {
  presenting_ = kPresentingTurn;
}

void Turntable::turnWhileActive(GameObject& o) {
  whileActive_ = &o;
  guarded_ = true;
}

bool Turntable::turning() const {
  if (!guarded_) return true;
  const GameObject* o = whileActive_.get();
  return o && o->activeInHierarchy();
}

void Turntable::onFrame() {
  if (turning()) {
    float dt = Engine::current().clock().unscaledDeltaTime();
    float quick = std::min(presenting_, kPresentingSpeed * dt);
    presenting_ -= quick;
    // fmod keeps the sign, so 360 is added first: from 1 degree, a step of -2 gives 359, not -1.
    angle_ = std::fmod(angle_ + degreesPerSecond * dt + quick + 360.0f, 360.0f);
  } else {
    angle_ = 0.0f;
    presenting_ = 0.0f;
  }
  transform().setLocalRotation(yawRotation(angle_));
}

}  // namespace fb
