#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>

namespace fb {

/// A point of a level: where something stands and which way it faces.
struct Placement {
  Placement() = default;
  Placement(const glm::vec3& at, float heading, std::string wears = {})
      : position(at), yaw(heading), model(std::move(wears)) {}

  glm::vec3 position{0.0f};
  /// Heading in degrees around the vertical axis (0 faces +z, 90 faces +x).
  float yaw = 0.0f;
  /// The model it wears, when a level names one (a shipped model); empty: its kind's own.
  std::string model;
};

}  // namespace fb
