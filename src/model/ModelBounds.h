#pragma once

#include <glm/glm.hpp>
#include <limits>

namespace fb {

/// An axis-aligned box, empty until a point is added.
struct ModelBounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  void add(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void add(const ModelBounds& other) {
    if (other.empty()) return;
    add(other.min);
    add(other.max);
  }
};

}  // namespace fb
