#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "traffic/LaneDriver.h"
#include "traffic/TrafficCar.h"
#include "traffic/TrafficSystem.h"

namespace fb {

/// The headless traffic of one scene, made by `TrafficSystem::initialise`. On every physics step
/// it lets go of the vehicles that are gone, switched off, at the end of a road that leads
/// nowhere or farther than the remove distance from the reference, then adds idle pool vehicles,
/// in pool order, into the free slots until `min(density, count, pool)` drive, where the
/// spawn-point selector puts them. With the scene's lanes (`TrafficLanes`) a vehicle is added
/// only at a lane point between the add and remove distances that keeps its gap from every
/// other vehicle and the reference (else it waits for the next step), and the `LaneDriver`
/// drives them all along the lanes under the lights. Without lanes they stand where added.
class TrafficSimulation : public Behaviour<TrafficSimulation> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficSimulation"); }

  void reset(GameObject& reference, TrafficSettings settings);
  /// No longer drives `vehicle`; its slot is free for another.
  void forget(const GameObject& vehicle);

  GameObject* reference() const { return reference_.get(); }
  const TrafficSettings& settings() const { return settings_; }
  /// The roads it drives on; null when the scene has none.
  const LaneGraph* lanes() const { return lanes_.get(); }
  /// The vehicles driving now, in the order they were added.
  std::vector<GameObject*> driving() const;
  /// Them with their places on the lanes.
  const std::vector<TrafficCar>& cars() const { return cars_; }
  /// Seconds since the traffic was reset: the lights' clock.
  double elapsed() const { return elapsed_; }
  /// What the end of `lane` shows now.
  Signal signal(int lane) const;

  void onFixedStep() override;

 private:
  int wanted() const;
  void letGo(const Transform& reference, std::size_t keep);
  void fill(const Transform& reference, int slots);
  bool add(GameObject& vehicle, const Transform& reference, int slot, int slots);
  bool addOnLane(GameObject& vehicle, const SpawnPoint& at, const Transform& reference, int slot);
  GameObject* nextIdle() const;
  int freeSlot() const;
  bool isDriving(const GameObject& vehicle) const;

  Ref<GameObject> reference_;
  TrafficSettings settings_;
  std::shared_ptr<const LaneGraph> lanes_;
  std::optional<LaneDriver> driver_;
  std::vector<TrafficCar> cars_;
  double elapsed_ = 0.0;
};

}  // namespace fb
