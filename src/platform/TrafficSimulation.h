#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TrafficSystem.h"

namespace fb {

/// The headless traffic of one scene, made by `TrafficSystem::initialise`. On every physics step
/// it lets go of the vehicles that are gone, switched off or farther than the remove distance
/// from the reference, then adds idle pool vehicles, in pool order, into the free slots until
/// `min(density, count)` drive. It moves none of them: the reference drives past.
class TrafficSimulation : public Behaviour<TrafficSimulation> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficSimulation"); }

  void reset(GameObject& reference, TrafficSettings settings);
  /// No longer drives `vehicle`; its slot is free for another.
  void forget(const GameObject& vehicle);

  GameObject* reference() const { return reference_.get(); }
  const TrafficSettings& settings() const { return settings_; }
  /// The vehicles driving now, in the order they were added.
  std::vector<GameObject*> driving() const;

  void onFixedStep() override;

 private:
  struct Driven {
    Ref<GameObject> vehicle;
    int slot;
  };
  int wanted() const;
  void letGo(const Transform& reference, std::size_t keep);
  void fill(const Transform& reference, int slots);
  GameObject* nextIdle() const;
  int freeSlot() const;
  bool isDriving(const GameObject& vehicle) const;

  Ref<GameObject> reference_;
  TrafficSettings settings_;
  std::vector<Driven> driving_;
};

}  // namespace fb
