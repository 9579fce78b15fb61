#pragma once

#include <glm/glm.hpp>

namespace fb {

/// A point of a level: where something stands and which way it faces.
struct Placement {
  glm::vec3 position{0.0f};
  /// Heading in degrees around the vertical axis (0 faces +z, 90 faces +x).
  float yaw = 0.0f;
};

}  // namespace fb
