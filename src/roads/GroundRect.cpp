/*
 * Converts between a rectangle's own axes and the ground, with every corner going through `at`.
 */
#include "roads/GroundRect.h"

#include <cmath>

namespace fb {

glm::vec2 GroundRect::forward() const {
  float radians = glm::radians(yaw);
  // Yaw 0 faces +z and yaw 90 faces +x.
  return glm::vec2(std::sin(radians), std::cos(radians));
}

glm::vec2 GroundRect::right() const {
  glm::vec2 f = forward();
  return glm::vec2(f.y, -f.x);
}

glm::vec2 GroundRect::at(float across, float along) const {
  return glm::vec2(position.x, position.z) + across * right() + along * forward();
}

std::array<glm::vec2, 4> GroundRect::corners() const {
  glm::vec2 h = 0.5f * size;
  // Counter-clockwise seen from above, starting at the back left.
  return {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
}

bool GroundRect::valid() const {
  bool finite = std::isfinite(position.x) && std::isfinite(position.y) &&
                std::isfinite(position.z) && std::isfinite(yaw);
  // A NaN size already fails the comparisons with 0; infinity needs its own test.
  return finite && size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y);
}

}  // namespace fb
