#include "audio/HeardFrom.h"

#include <algorithm>

namespace fb {

HeardFrom HeardFrom::at(const glm::vec3& where, const glm::vec3& listener, const glm::vec3& right) {
  const glm::vec3 offset = where - listener;
  const float distance = glm::length(offset);
  if (!(distance < kFar)) return {};
  // The last quarter of the way out fades to nothing, so a car leaves without a step.
  const float edge = std::clamp((kFar - distance) / (0.25f * kFar), 0.0f, 1.0f);
  const float gain = kNear / std::max(distance, kNear) * edge;
  const float side = distance > 1e-3f ? glm::dot(offset / distance, right) : 0.0f;
  return {gain, std::clamp(side, -1.0f, 1.0f) * kWidth};
}

}  // namespace fb
