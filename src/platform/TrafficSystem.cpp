/*
 * Keeps two traffic counters in the current engine's statics, which all four functions share;
 * taking a vehicle out deactivates its object and raises the removed count, while the vehicle
 * count stays as set.
 */
#include "platform/TrafficSystem.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace fb {

namespace {
struct TrafficState {
  int vehicleCount = 0;
  int removed = 0;
};
TrafficState& state() {
  return Engine::current().statics().get<TrafficState>();
}
}  // namespace

int TrafficSystem::vehicleCount() {
  return state().vehicleCount;
}

void TrafficSystem::setVehicleCount(int count) {
  state().vehicleCount = count;
}

void TrafficSystem::removeVehicle(GameObject& vehicle) {
  vehicle.setActive(false);
  ++state().removed;
}

int TrafficSystem::removedCount() {
  return state().removed;
}

}  // namespace fb
