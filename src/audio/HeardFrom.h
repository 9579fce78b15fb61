#pragma once

#include <glm/glm.hpp>

namespace fb {

/// How a sound at a place reaches the listener: fainter with distance (in proportion past
/// `kNear`, gone at `kFar`) and from the side it is on.
struct HeardFrom {
  static constexpr float kNear = 6.0f;
  static constexpr float kFar = 70.0f;
  /// How far towards a speaker a sound beside the listener goes (1 would be that speaker only).
  static constexpr float kWidth = 0.8f;

  float gain = 0.0f;
  float pan = 0.0f;

  static HeardFrom at(const glm::vec3& where, const glm::vec3& listener, const glm::vec3& right);
};

}  // namespace fb
