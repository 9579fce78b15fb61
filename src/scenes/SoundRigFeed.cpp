/*
 * Fills one DriveSoundState a frame and hands it to the driving sounds: the bus first, then the
 * traffic, then hear(). The state is a member, so its fields are overwritten in place rather than
 * built afresh. Knocks come from a SoundRigContacts on the bus, which gathers them during the
 * physics steps in between.
 */
#include "scenes/SoundRigFeed.h"

#include <algorithm>

#include "audio/DrivingSounds.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "look/Animator.h"
#include "physics/RigidBody.h"
#include "poses/BusPose.h"
#include "scenes/SoundRigContacts.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {

namespace {
// The last of the two triggers the game set says which way the doors go.
bool doorsOpen(const GameObject& bus) {
  const BusPose* pose = bus.getComponent<BusPose>();
  const Animator* animator = pose ? pose->door.get() : nullptr;
  if (!animator) return false;
  const auto& fired = animator->firedTriggers();
  // Walks back from the end and passes over other trigger names, so the nearer of the two decides;
  // when neither has fired the doors count as shut.
  for (auto it = fired.rbegin(); it != fired.rend(); ++it) {
    if (*it == "Open") return true;
    if (*it == "Close") return false;
  }
  return false;
}

float knock(GameObject& bus) {
  auto* contacts = bus.getComponent<SoundRigContacts>();
  // The meter is added on first use, so the first reading is 0 and knocks count only from then on.
  if (!contacts) contacts = &bus.addComponent<SoundRigContacts>();
  return contacts->take();
}
}  // namespace

void SoundRigFeed::onFrame() {
  DrivingSounds* heard = sounds.get();
  const VehicleController* bus = VehicleController::current();
  // Leaving here skips hear() and also leaves any knock untaken, so it waits in the meter for the
  // next frame that gets through.
  if (!heard || !bus || !bus->gameObject().activeInHierarchy()) return;
  readBus(*bus);
  readTraffic();
  heard->hear(state_);
}

void SoundRigFeed::readBus(const VehicleController& bus) {
  const EngineState& engine = bus.engine();
  state_.rpm = engine.rpm;
  state_.idleRpm = engine.idleRpm;
  state_.maxRpm = engine.maxRpm;
  state_.load = engine.load;
  state_.shifts = engine.shifts;
  state_.throttle = std::max(VehicleInput::current().throttle, 0.0f);
  const Transform& at = bus.transform();
  const glm::vec3 right = at.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const RigidBody* body = bus.rigidBody();
  const glm::vec3 velocity = body ? body->velocity : glm::vec3(0.0f);
  const float yawRate = body ? body->angularVelocity.y : 0.0f;
  // Only the level part counts, so a bus that falls or bounces gains no speed from it.
  state_.speed = glm::length(glm::vec2(velocity.x, velocity.z));
  state_.slip = glm::dot(velocity, right);
  // Forward speed times yaw rate is the sideways acceleration of a turn: 10 m/s at 0.5 rad/s gives
  // 5 m/s². The sign follows the direction of the turn.
  state_.lateralAcceleration = glm::dot(velocity, at.forward()) * yawRate;
  state_.braking = bus.braking();
  state_.frozen = body && body->isKinematic;
  const BusSignals signals = VehicleInput::signals();
  state_.indicating = signals.indicator != Indicator::Off;
  state_.horn = signals.horn;
  GameObject& object = bus.gameObject();
  state_.doorsOpen = doorsOpen(object);
  // Reading the knock also clears it, so a second call in the same frame would get 0.
  state_.impact = knock(object);
  state_.listener = at.position();
  state_.listenerRight = right;
}

void SoundRigFeed::readTraffic() {
  // Reset before the early return, so that without traffic the count is 0; entries at or past the
  // count may be left from earlier frames.
  state_.carCount = 0;
  const TrafficSimulation* traffic = TrafficSystem::simulation();
  if (!traffic) return;
  for (const TrafficCar& car : traffic->cars()) {
    const GameObject* vehicle = car.vehicle.get();
    if (!vehicle || !vehicle->activeInHierarchy()) continue;
    // The array takes the first kMaxCars active cars in the simulation's order, with no sorting by
    // distance; the check must come before the write below, which would otherwise run past its
    // end.
    if (state_.carCount == DriveSoundState::kMaxCars) break;
    state_.cars[static_cast<std::size_t>(state_.carCount++)] = {vehicle->transform().position(),
                                                                car.speed};
  }
}

}  // namespace fb
