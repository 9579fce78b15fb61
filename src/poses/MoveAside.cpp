/*
 * Moves the object along a straight line from its first-frame local position, by a fraction that
 * grows only while the trigger is enabled.
 */
#include "poses/MoveAside.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

void MoveAside::onFrame() {
  if (done_ < 0.0f) {
    home_ = transform().localPosition();
    done_ = 0.0f;
  }
  const Animator* animator = trigger.get();
  if (!animator || !animator->enabled() || done_ >= 1.0f) return;
  // Capped at 1, so the last step lands exactly on home_ + shift.
  done_ = std::min(1.0f, done_ + Engine::current().clock().deltaTime() / std::max(time, 1e-3f));
  transform().setLocalPosition(home_ + shift * done_);
}

}  // namespace fb
