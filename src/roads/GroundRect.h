#pragma once

#include <array>
#include <glm/glm.hpp>

namespace fb {

/// A rectangle lying on the ground: its centre, its heading (yaw in degrees, 0 facing +z, 90
/// facing +x) and its size across (x) and along (y) that heading.
struct GroundRect {
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
  glm::vec2 size{0.0f};

  /// The unit heading and the unit right of it, on the ground plane (x, z).
  glm::vec2 forward() const;
  glm::vec2 right() const;
  /// The point `across` metres right and `along` metres forward of the centre, on the ground.
  glm::vec2 at(float across, float along) const;
  /// The corners, counter-clockwise seen from above.
  std::array<glm::vec2, 4> corners() const;
  /// A finite centre and heading and a size above zero both ways.
  bool valid() const;
};

}  // namespace fb
