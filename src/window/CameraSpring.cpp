#include "window/CameraSpring.h"

#include <cmath>

namespace fb {

void CameraSpring::reset(const glm::vec3& target, const glm::vec3& velocity) {
  position_ = target;
  velocity_ = velocity;
}

// Relative to the target, y'' = -2w y' - w^2 y, whose solution over a step is
// y(t) = (y0 + (y0' + w y0) t) e^(-w t). The target is taken to have come straight at its
// velocity over the step to where it is now, so what it did between the frames is the same
// whether one frame or four covered it.
void CameraSpring::follow(const glm::vec3& target, const glm::vec3& velocity, float dt) {
  if (dt <= 0.0f) return;
  glm::vec3 offset = position_ - (target - velocity * dt);
  glm::vec3 drift = velocity_ - velocity;
  glm::vec3 pull = drift + rate_ * offset;
  float decay = std::exp(-rate_ * dt);
  position_ = target + (offset + pull * dt) * decay;
  velocity_ = velocity + (drift - rate_ * pull * dt) * decay;
}

}  // namespace fb
