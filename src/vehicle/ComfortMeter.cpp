#include "vehicle/ComfortMeter.h"

#include <algorithm>
#include <cmath>

namespace fb {

void ComfortMeter::reset() {
  *this = ComfortMeter(limits_);
}

void ComfortMeter::Moments::watch(float value, float limit) {
  if (!over && value > limit) {
    over = true;
    ++count;
  } else if (over && value < limit * kRearm) {
    over = false;
  }
}

// Only the ground plane counts: a bump's bounce is the road's, not the driver's.
void ComfortMeter::step(const glm::vec3& velocity, const glm::vec3& forward, float seconds) {
  glm::vec2 v(velocity.x, velocity.z);
  glm::vec2 ahead(forward.x, forward.z);
  float length = glm::length(ahead);
  if (seconds <= 0.0f || length < 1e-4f) return;
  ahead /= length;
  glm::vec2 change = (v - last_) / seconds;
  glm::vec2 last = last_;
  last_ = v;
  if (!started_ || glm::length(change) > limits_.jolt) {
    started_ = true;
    return;
  }
  float blend = std::min(1.0f, seconds / std::max(limits_.smoothing, seconds));
  // Speeding up and slowing down are the change of speed, whichever way the bus rolls; the
  // sideways pull is the change across its heading.
  float gaining = (glm::length(v) - glm::length(last)) / seconds;
  float across = ahead.x * change.y - ahead.y * change.x;
  smoothed_ += (glm::vec2(gaining, across) - smoothed_) * blend;
  bool atSpeed = glm::length(v) > limits_.atSpeed;
  braking_.watch(atSpeed ? -smoothed_.x : 0.0f, limits_.braking);
  starting_.watch(smoothed_.x, limits_.starting);
  turning_.watch(atSpeed ? std::abs(smoothed_.y) : 0.0f, limits_.turning);
}

}  // namespace fb
