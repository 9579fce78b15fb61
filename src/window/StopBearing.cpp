#include "window/StopBearing.h"

#include <cmath>

namespace fb {

// The bus faces (sin h, cos h) on the ground; its right is (cos h, -sin h), as +x is the right
// of a bus facing +z.
glm::vec2 StopBearing::seenFromBus(glm::vec2 offset, float headingDegrees) {
  float h = glm::radians(headingDegrees);
  glm::vec2 ahead(std::sin(h), std::cos(h));
  glm::vec2 right(std::cos(h), -std::sin(h));
  return {glm::dot(offset, right), glm::dot(offset, ahead)};
}

StopBearing StopBearing::of(glm::vec2 bus, float headingDegrees, glm::vec2 target) {
  glm::vec2 seen = seenFromBus(target - bus, headingDegrees);
  StopBearing b;
  b.metres = glm::length(seen);
  b.degrees = b.metres > 0.0f ? glm::degrees(std::atan2(seen.x, seen.y)) : 0.0f;
  return b;
}

}  // namespace fb
