#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "traffic/SpawnPointSelector.h"

namespace fb {

class GameObject;
class TrafficSimulation;

/// How the game sets the traffic up.
struct TrafficSettings {
  /// The most vehicles driven at once, however dense the traffic is asked to be.
  int count = 0;
  /// The vehicles the traffic may drive.
  std::vector<Ref<GameObject>> pool;
  /// Vehicles are added no nearer than this to the reference...
  float addDistance = 40.0f;
  /// ...and taken away once farther than this.
  float removeDistance = 120.0f;
  /// Seconds each phase of a light is green, then yellow.
  float greenLightTime = 10.0f;
  float yellowLightTime = 3.0f;
  /// How far from its centre the reference keeps the traffic: it has no size of its own here.
  float referenceReach = 6.0f;
};

/// The AI traffic around the player's vehicle. Its density (`vehicleCount`) outlives scene
/// loads; what it drives belongs to the scene that initialised it. It keeps up to
/// `min(density, count, pool)` pool vehicles driving around the reference on every physics
/// step, added where the spawn-point selector puts them, along the lanes of the scene's
/// `TrafficLanes` (see `TrafficSimulation`).
class TrafficSystem {
 public:
  /// Centres the traffic on `reference` and hands it its pool; all pool vehicles start idle.
  static void initialise(GameObject& reference, TrafficSettings settings);

  /// The density: how many vehicles the traffic keeps driving.
  static int vehicleCount();
  static void setDensity(int count);
  static void setVehicleCount(int count) { setDensity(count); }

  /// Takes a vehicle out of the traffic: it is deactivated and no longer driven (the traffic
  /// may use it again later, elsewhere).
  static void removeVehicle(GameObject& vehicle);
  static int removedCount();

  static void setSpawnPointSelector(std::shared_ptr<const SpawnPointSelector> selector);
  /// The selector new vehicles are placed by; none until one is set, and none are added then.
  static const SpawnPointSelector* spawnPointSelector();
  /// The traffic system's own selector (ahead of the reference along its forward direction).
  static std::shared_ptr<const SpawnPointSelector> forwardSelector();

  /// The running scene's traffic, once initialised.
  static TrafficSimulation* simulation();
};

}  // namespace fb
