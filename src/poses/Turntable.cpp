#include "poses/Turntable.h"

#include <cmath>

#include "engine/Engine.h"

namespace fb {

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
    float step = degreesPerSecond * Engine::current().clock().unscaledDeltaTime();
    angle_ = std::fmod(angle_ + step + 360.0f, 360.0f);
  } else {
    angle_ = 0.0f;
  }
  transform().setLocalRotation(yawRotation(angle_));
}

}  // namespace fb
