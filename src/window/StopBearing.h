#pragma once

#include <glm/glm.hpp>

namespace fb {

/// Where a point of the ground lies from the bus: how far, and which way seen from the driver's
/// seat (degrees: 0 dead ahead, 90 to the right, -90 to the left, 180 behind).
struct StopBearing {
  float metres = 0.0f;
  float degrees = 0.0f;

  /// `bus` and `target` on the ground plane (x, z); `headingDegrees` 0 along +z, 90 along +x.
  static StopBearing of(glm::vec2 bus, float headingDegrees, glm::vec2 target);
  /// `offset` (x, z) from the bus in the bus's own axes: x to its right, y ahead.
  static glm::vec2 seenFromBus(glm::vec2 offset, float headingDegrees);
};

}  // namespace fb
