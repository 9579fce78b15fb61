/*
 * Keeps the traffic state that isn't tied to one scene in a single object and hands the scene's
 * work to a simulation component. `initialise` makes that component or resets the one already
 * there. The density and the selector can be set before that, since the simulation reads them back
 * through this class on its steps.
 */
#include "traffic/TrafficSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "traffic/ForwardSpawnPointSelector.h"
#include "traffic/TrafficSimulation.h"

namespace fb {

namespace {
struct TrafficState {
  int vehicleCount = 0;
  int removed = 0;
  // Null until a selector is set, and `TrafficSimulation::fill` adds nothing while it is;
  // `forward` is only offered to callers, not used as a fallback.
  std::shared_ptr<const SpawnPointSelector> selector;
  std::shared_ptr<const SpawnPointSelector> forward = std::make_shared<ForwardSpawnPointSelector>();
  Ref<TrafficSimulation> simulation;
};
TrafficState& state() {
  return Engine::current().statics().get<TrafficState>();
}
}  // namespace

void TrafficSystem::initialise(GameObject& reference, TrafficSettings settings) {
  TrafficState& s = state();
  if (!s.simulation) {
    // A root of the running scene: a scene load takes the traffic away with the scene.
    GameObject& host = Engine::current().world().create("TrafficSystem");
    s.simulation = &host.addComponent<TrafficSimulation>();
  }
  s.simulation->reset(reference, std::move(settings));
}

int TrafficSystem::vehicleCount() {
  return state().vehicleCount;
}

void TrafficSystem::setDensity(int count) {
  state().vehicleCount = count;
}

void TrafficSystem::removeVehicle(GameObject& vehicle) {
  vehicle.setActive(false);
  ++state().removed;
  // The entry goes at once, so the slot is free before the next step. The count above rises even
  // if the vehicle wasn't driving.
  if (TrafficSimulation* simulation = state().simulation.get()) simulation->forget(vehicle);
}

int TrafficSystem::removedCount() {
  return state().removed;
}

void TrafficSystem::setSpawnPointSelector(std::shared_ptr<const SpawnPointSelector> selector) {
  state().selector = std::move(selector);
}

const SpawnPointSelector* TrafficSystem::spawnPointSelector() {
  return state().selector.get();
}

std::shared_ptr<const SpawnPointSelector> TrafficSystem::forwardSelector() {
  return state().forward;
}

TrafficSimulation* TrafficSystem::simulation() {
  return state().simulation.get();
}

}  // namespace fb
