/*
 * Keeps a wanted number of pool vehicles active around a reference object. Each physics step first
 * drops those that are gone, inactive or too far away, then fills the gaps, so a vehicle dropped
 * in a step can be placed again in that same step. Both passes work on `driving_`, which holds the
 * vehicles in the order added.
 */
#include "platform/TrafficSimulation.h"

#include <algorithm>

#include "platform/Transform.h"

namespace fb {

void TrafficSimulation::reset(GameObject& reference, TrafficSettings settings) {
  reference_ = &reference;
  settings_ = std::move(settings);
  driving_.clear();
  for (const Ref<GameObject>& vehicle : settings_.pool) {
    if (GameObject* v = vehicle.get()) v->setActive(false);
  }
}

// Leaves the vehicle's active state alone; while it stays in the pool, a later step may place it
// again.
void TrafficSimulation::forget(const GameObject& vehicle) {
  std::erase_if(driving_, [&vehicle](const Driven& d) { return d.vehicle.get() == &vehicle; });
}

std::vector<GameObject*> TrafficSimulation::driving() const {
  std::vector<GameObject*> vehicles;
  for (const Driven& d : driving_) {
    if (GameObject* v = d.vehicle.get()) vehicles.push_back(v);
  }
  return vehicles;
}

void TrafficSimulation::onFixedStep() {
  GameObject* reference = reference_.get();
  if (!reference) return;
  int slots = wanted();
  letGo(reference->transform(), static_cast<std::size_t>(slots));
  fill(reference->transform(), slots);
}

// With a vehicle count of 10, a settings count of 8 and a pool of 5, this gives 5. A negative
// limit becomes 0, which the caller's cast to an unsigned size relies on.
int TrafficSimulation::wanted() const {
  int limit = std::min(TrafficSystem::vehicleCount(), settings_.count);
  return std::max(0, std::min(limit, static_cast<int>(settings_.pool.size())));
}

// Past `keep`, the vehicles added last go first.
void TrafficSimulation::letGo(const Transform& reference, std::size_t keep) {
  glm::vec3 from = reference.position();
  std::erase_if(driving_, [&](const Driven& d) {
    GameObject* v = d.vehicle.get();
    if (!v || !v->activeSelf()) return true;
    if (glm::distance(v->transform().position(), from) <= settings_.removeDistance) return false;
    v->setActive(false);
    return true;
  });
  while (driving_.size() > keep) {
    if (GameObject* v = driving_.back().vehicle.get()) v->setActive(false);
    driving_.pop_back();
  }
}

// Without a selector or an idle vehicle it stops early, and the next step tries again.
void TrafficSimulation::fill(const Transform& reference, int slots) {
  const SpawnPointSelector* selector = TrafficSystem::spawnPointSelector();
  if (!selector) return;
  while (static_cast<int>(driving_.size()) < slots) {
    GameObject* vehicle = nextIdle();
    if (!vehicle) return;
    int slot = freeSlot();
    SpawnRequest request{slot, slots, settings_.addDistance, settings_.removeDistance};
    SpawnPoint at = selector->select(reference, request);
    // Moved while still inactive, so it is never active at its old place.
    vehicle->transform().setPositionAndRotation(at.position, at.rotation);
    vehicle->setActive(true);
    driving_.push_back(Driven{Ref<GameObject>(vehicle), slot});
  }
}

GameObject* TrafficSimulation::nextIdle() const {
  for (const Ref<GameObject>& vehicle : settings_.pool) {
    GameObject* v = vehicle.get();
    if (v && !isDriving(*v)) return v;
  }
  return nullptr;
}

// The lowest number not in use: with 0, 1 and 3 taken, it returns 2.
int TrafficSimulation::freeSlot() const {
  int slot = 0;
  while (std::any_of(driving_.begin(), driving_.end(),
                     [slot](const Driven& d) { return d.slot == slot; })) {
    ++slot;
  }
  return slot;
}

bool TrafficSimulation::isDriving(const GameObject& vehicle) const {
  return std::any_of(driving_.begin(), driving_.end(),
                     [&vehicle](const Driven& d) { return d.vehicle.get() == &vehicle; });
}

}  // namespace fb
