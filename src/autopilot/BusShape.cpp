/*
 * Turns a vehicle's collider and tuning into the autopilot's units.
 */
#include "autopilot/BusShape.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "vehicle/VehicleController.h"

namespace fb {

BusShape BusShape::of(const VehicleController& bus) {
  const glm::vec3 scale = bus.gameObject().transform().lossyScale();
  BusShape shape;
  // Without a collider the footprint keeps the header's default sizes.
  if (const Collider* hull = bus.gameObject().getComponent<Collider>()) {
    shape.halfLength = 0.5f * hull->size.z * scale.z;
    shape.halfWidth = 0.5f * hull->size.x * scale.x;
  }
  shape.wheelBase = bus.tuning.wheelBase * scale.z;
  shape.lock = glm::radians(bus.tuning.maxSteerAngle);
  // Tuning gives km/h: 54 / 3.6 is 15 m/s.
  shape.topSpeed = bus.tuning.topSpeed / 3.6f;
  return shape;
}

}  // namespace fb
