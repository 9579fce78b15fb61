/*
 * Turns each shown marker's position into a direction, a distance and an angle relative to the
 * current vehicle's heading. Nothing is cached, and the results keep the order of
 * `NavigationMarker::shown`.
 */
#include "sdk/nav/NavigationCanvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
// With x as the first argument, +z is 0 degrees and +x is 90.
float yawOf(const glm::vec3& v) {
  return glm::degrees(std::atan2(v.x, v.z));
}

// Into (-180, 180], so a marker just left of ahead reads as a small negative angle.
float wrapped(float degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
  // -10, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

MarkerReading read(const Transform& vehicle, NavigationMarker& marker) {
  glm::vec3 offset = marker.transform().position() - vehicle.position();
  float distance = glm::length(offset);
  // Guards the division when marker and vehicle coincide.
  glm::vec3 direction = distance > 0.0f ? offset / distance : glm::vec3(0.0f);
  float bearing = distance > 0.0f ? wrapped(yawOf(offset) - vehicle.yawDegrees()) : 0.0f;
  return MarkerReading{Ref<NavigationMarker>(&marker), direction, distance, bearing};
}
}  // namespace

std::vector<MarkerReading> NavigationCanvas::readings() const {
  std::vector<MarkerReading> out;
  VehicleController* vehicle = VehicleController::current();
  if (!isActiveAndEnabled() || !vehicle) return out;
  for (NavigationMarker* marker : NavigationMarker::shown()) {
    out.push_back(read(vehicle->transform(), *marker));
  }
  return out;
}

}  // namespace fb
