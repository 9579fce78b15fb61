#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "sdk/nav/NavigationMarker.h"

namespace fb {

/// Where one route marker lies from the player's vehicle.
struct MarkerReading {
  Ref<NavigationMarker> marker;
  /// Unit vector in world space from the vehicle to the marker (zero when they coincide).
  glm::vec3 direction{0.0f};
  float distance = 0.0f;
  /// Degrees from the vehicle's heading to the marker around the vertical axis, clockwise seen
  /// from above (0 straight ahead, 90 to the right, -90 to the left).
  float bearing = 0.0f;
};

/// The HUD canvas of route markers: the window draws an arrow and a distance per reading. It
/// reads nothing while hidden with its object, or while no vehicle drives.
class NavigationCanvas : public Behaviour<NavigationCanvas> {
 public:
  static ClassInfo describe() { return ClassInfo("NavigationCanvas"); }

  std::vector<MarkerReading> readings() const;
};

}  // namespace fb
