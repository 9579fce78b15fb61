/*
 * Keeps a changing set of pool vehicles driving near a reference object. Steps do nothing until
 * `reset` has given it one; then each step advances the clock, drops entries from `cars_`, adds
 * vehicles up to the wanted number and lets the driver move them. `cars_` is the one record of who
 * drives: a pool vehicle without an entry counts as idle, and the slots in use are read from it.
 * `lanes_` and `driver_` are set or empty together, which decides how a vehicle is added.
 */
#include "traffic/TrafficSimulation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "traffic/TrafficLanes.h"

namespace fb {

namespace {
// Spawn points asked for per free slot and step; when none is clear the slot waits a step.
constexpr int kSpawnAttempts = 4;

// NaN fails both comparisons and so gets the fallback. Green has to be above zero, which keeps the
// period `LightCycle` divides by above zero even when yellow is 0.
float checkedTime(float seconds, float fallback, bool zeroAllowed, const char* field) {
  if (seconds > 0.0f || (zeroAllowed && seconds == 0.0f)) return seconds;
  Engine::current().log().error(
      std::string("TrafficSystem: ") + field + " " + std::to_string(seconds) +
      " is not a time the lights can run: " + std::to_string(fallback) + " s instead");
  return fallback;
}

std::shared_ptr<const LaneGraph> sceneLanes() {
  TrafficLanes* found = Engine::current().world().findObjectOfType<TrafficLanes>();
  if (!found || !found->graph || found->graph->empty()) return nullptr;
  return found->graph;
}
}  // namespace

void TrafficSimulation::reset(GameObject& reference, TrafficSettings settings) {
  reference_ = &reference;
  settings_ = std::move(settings);
  settings_.greenLightTime = checkedTime(settings_.greenLightTime, TrafficSettings{}.greenLightTime,
                                         false, "greenLightTime");
  settings_.yellowLightTime = checkedTime(
      settings_.yellowLightTime, TrafficSettings{}.yellowLightTime, true, "yellowLightTime");
  lanes_ = sceneLanes();
  driver_.reset();
  if (lanes_) {
    // The driver holds a bare pointer to the graph, so `lanes_` has to keep the graph alive for as
    // long as the driver is used.
    driver_.emplace(*lanes_, LightCycle(settings_.greenLightTime, settings_.yellowLightTime));
  }
  cars_.clear();
  cars_.reserve(settings_.pool.size());
  elapsed_ = 0.0;
  for (const Ref<GameObject>& vehicle : settings_.pool) {
    if (GameObject* v = vehicle.get()) v->setActive(false);
  }
}

void TrafficSimulation::forget(const GameObject& vehicle) {
  std::erase_if(cars_, [&vehicle](const TrafficCar& c) { return c.vehicle.get() == &vehicle; });
}

std::vector<GameObject*> TrafficSimulation::driving() const {
  std::vector<GameObject*> vehicles;
  for (const TrafficCar& c : cars_) {
    if (GameObject* v = c.vehicle.get()) vehicles.push_back(v);
  }
  return vehicles;
}

Signal TrafficSimulation::signal(int lane) const {
  if (!lanes_) return Signal::Green;
  // Built from the same times and clock the driver is given, so both see the same signal.
  return LightCycle(settings_.greenLightTime, settings_.yellowLightTime)
      .signal(*lanes_, lane, elapsed_);
}

void TrafficSimulation::onFixedStep() {
  GameObject* reference = reference_.get();
  if (!reference) return;
  elapsed_ += Engine::kFixedStep;
  int slots = wanted();
  // Letting go comes before filling so that a slot freed now can be refilled in this step, and
  // driving comes last so that new cars are driven at once.
  letGo(reference->transform(), static_cast<std::size_t>(slots));
  fill(reference->transform(), slots);
  if (driver_) {
    driver_->step(cars_, reference->transform().position(), settings_.referenceReach, elapsed_,
                  static_cast<float>(Engine::kFixedStep), Engine::current().random());
  }
}

int TrafficSimulation::wanted() const {
  int limit = std::min(TrafficSystem::vehicleCount(), settings_.count);
  // Density 20, count 12 and a pool of 8 give 8. A negative density or count gives 0, which the
  // cast to `std::size_t` in `onFixedStep` needs.
  return std::max(0, std::min(limit, static_cast<int>(settings_.pool.size())));
}

// Past `keep`, the vehicles added last go first.
void TrafficSimulation::letGo(const Transform& reference, std::size_t keep) {
  glm::vec3 from = reference.position();
  std::erase_if(cars_, [&](const TrafficCar& c) {
    GameObject* v = c.vehicle.get();
    // Gone or already switched off: only the entry goes, as there is nothing left to deactivate.
    if (!v || !v->activeSelf()) return true;
    if (!c.arrived && glm::distance(v->transform().position(), from) <= settings_.removeDistance) {
      return false;
    }
    v->setActive(false);
    return true;
  });
  while (cars_.size() > keep) {
    if (GameObject* v = cars_.back().vehicle.get()) v->setActive(false);
    cars_.pop_back();
  }
}

void TrafficSimulation::fill(const Transform& reference, int slots) {
  if (!TrafficSystem::spawnPointSelector()) return;
  while (static_cast<int>(cars_.size()) < slots) {
    GameObject* vehicle = nextIdle();
    // Each success adds one entry to `cars_`, which brings the loop to its end; a failure leaves
    // the remaining slots to the next step.
    if (!vehicle || !add(*vehicle, reference, freeSlot(), slots)) return;
  }
}

bool TrafficSimulation::add(GameObject& vehicle, const Transform& reference, int slot, int slots) {
  const SpawnPointSelector& selector = *TrafficSystem::spawnPointSelector();
  // Without roads the selector's point is taken as it is, with no check of distance or gap, so
  // this branch always succeeds.
  if (!driver_) {
    SpawnRequest request{slot, slots, settings_.addDistance, settings_.removeDistance};
    SpawnPoint at = selector.select(reference, request);
    vehicle.transform().setPositionAndRotation(at.position, at.rotation);
    vehicle.setActive(true);
    cars_.push_back(TrafficCar{.vehicle = Ref<GameObject>(&vehicle), .slot = slot});
    return true;
  }
  for (int attempt = 0; attempt < kSpawnAttempts; ++attempt) {
    SpawnRequest request{slot,         slots,  settings_.addDistance, settings_.removeDistance,
                         lanes_.get(), attempt};
    if (addOnLane(vehicle, selector.select(reference, request), reference, slot)) return true;
  }
  return false;
}

bool TrafficSimulation::addOnLane(GameObject& vehicle, const SpawnPoint& at,
                                  const Transform& reference, int slot) {
  const std::vector<Lane>& lanes = lanes_->lanes();
  // A lane index or distance out of range, or a NaN distance, falls back to the lane point nearest
  // to `at.position`.
  bool onLane = at.lane >= 0 && static_cast<std::size_t>(at.lane) < lanes.size() &&
                at.distance >= 0.0f &&
                at.distance <= lanes[static_cast<std::size_t>(at.lane)].length();
  LanePoint point = onLane ? LanePoint{at.lane, at.distance} : lanes_->nearest(at.position);
  glm::vec3 from = reference.position();
  float distance = glm::distance(lanes_->pointAt(point), from);
  if (distance < settings_.addDistance || distance > settings_.removeDistance) return false;
  glm::vec3 half = vehicle.transform().lossyScale() * 0.5f;
  if (!driver_->isClear(cars_, point, half, from, settings_.referenceReach)) return false;
  TrafficCar car{.vehicle = Ref<GameObject>(&vehicle), .slot = slot, .half = half};
  // The car is placed before the copy into `cars_`, so the stored entry has its route, and before
  // its vehicle is switched on.
  driver_->place(car, point, Engine::current().random());
  vehicle.setActive(true);
  cars_.push_back(car);
  return true;
}

GameObject* TrafficSimulation::nextIdle() const {
  for (const Ref<GameObject>& vehicle : settings_.pool) {
    GameObject* v = vehicle.get();
    if (v && !isDriving(*v)) return v;
  }
  return nullptr;
}

int TrafficSimulation::freeSlot() const {
  int slot = 0;
  // Finds the lowest unused number: with 0, 1 and 3 taken it is 2. The other cars keep their
  // numbers when one leaves.
  while (std::any_of(cars_.begin(), cars_.end(),
                     [slot](const TrafficCar& c) { return c.slot == slot; })) {
    ++slot;
  }
  return slot;
}

bool TrafficSimulation::isDriving(const GameObject& vehicle) const {
  return std::any_of(cars_.begin(), cars_.end(),
                     [&vehicle](const TrafficCar& c) { return c.vehicle.get() == &vehicle; });
}

}  // namespace fb
