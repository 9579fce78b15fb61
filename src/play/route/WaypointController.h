#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "play/route/ErrorOnce.h"

namespace fb {

class LevelManager;
class PlayerBusBridge;

/// A passenger's walker: once enabled, walks the bus's boarding path into the bus (at an
/// intermediate stop) or its drop-off path out of it (at the last stop).
class WaypointController : public Behaviour<WaypointController> {
 public:
  static ClassInfo describe();
  /// The walker created last.
  static WaypointController* Instance();
  /// Passengers on board, shared by every walker and kept across scene loads.
  static int& passengerCount();

  std::vector<Ref<GameObject>> waypoints;
  std::vector<Ref<GameObject>> BusDropwaypoints;
  /// World units per second.
  float speed = 5.0f;
  /// Distance below which a waypoint counts as reached.
  float threshold = 0.1f;
  int currentWaypoint = 0;
  Ref<PlayerBusBridge> playerBusBridge;
  Ref<LevelManager> levelManager;
  glm::vec3 direction{0.0f};

  void FollowWaypoint();
  void FollowWaypointBusDrop();
  void PlayBoardingSound();
  void PlayUnboardingSound();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool walk(const std::vector<Ref<GameObject>>& path);
  void board();
  void getOff();
  void leaveForTheBus();
  void takeSeat(int seat);
  void fire(const char* trigger);

  ErrorOnce errors_;
};

}  // namespace fb
