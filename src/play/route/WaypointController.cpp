/*
 * Moves one passenger along a path copied from the live bus, then turns the arrival into a change
 * of the shared passenger count. Each frame the bus's destinationCount selects the boarding or the
 * drop-off path, and walk() advances currentWaypoint along it. When the index wraps to 0 the path
 * is finished, and board() or getOff() updates the count, the HUD text and the walker's parent.
 * The last boarder of a stop brings up the door button; the last passenger off wins the game.
 */
#include "play/route/WaypointController.h"

#include <algorithm>

#include "engine/Published.h"
#include "look/Animator.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/RouteKit.h"

namespace fb {

namespace {
struct Aboard {
  int passengerCount = 0;
};
}  // namespace

// The name registered here must match the string passed to invoke in FollowWaypoint.
ClassInfo WaypointController::describe() {
  return ClassInfo("WaypointController")
      .op("PlayBoardingSound", &WaypointController::PlayBoardingSound)
      .op("PlayUnboardingSound", &WaypointController::PlayUnboardingSound);
}

WaypointController* WaypointController::Instance() {
  return published<WaypointController>().get();
}

int& WaypointController::passengerCount() {
  return Engine::current().statics().get<Aboard>().passengerCount;
}

void WaypointController::onCreate() {
  published<WaypointController>().publish(this);
}

// The count is not reset here: the level controller zeroes it once at the level start, so the
// passengers boarded at earlier stops still count when a later stop's walkers start.
void WaypointController::onFirstFrame() {
  playerBusBridge = PlayerBusBridge::Instance();
  levelManager = LevelManager::instance();
  // The paths are copied, so later changes to the bus's lists do not reach this walker.
  if (PlayerBusBridge* bus = playerBusBridge.get()) {
    waypoints = bus->WayPoints;
    BusDropwaypoints = bus->BusDropWayPoints;
  }
  fire("IsWalk");
}

void WaypointController::onFrame() {
  PlayerBusBridge* bus = playerBusBridge.get();
  const LevelsData* level =
      RouteKit::currentLevel(levelManager.get(), errors_, "WaypointController");
  if (!bus) errors_.report("WaypointController: there is no player's bus to walk to");
  if (!bus || !level) return;
  // With 3 end points, a destinationCount of 0 to 2 means boarding and 3 means the last stop.
  if (bus->destinationCount != static_cast<int>(level->EndPoints.size())) {
    FollowWaypoint();
    return;
  }
  FollowWaypointBusDrop();
  // All seated figures are hidden as soon as one walker is getting off, not one per passenger.
  for (const Ref<GameObject>& seated : bus->InBusPassengers) RouteKit::setActive(seated, false);
}

void WaypointController::FollowWaypoint() {
  if (waypoints.empty() || !walk(waypoints)) return;
  // walk() has already advanced the index, so case 4 runs on reaching waypoint 3, and case 0 on
  // reaching the last one.
  switch (currentWaypoint) {
    case 4:
      invoke("PlayBoardingSound", 3.0);
      break;
    case 0:
      board();
      break;
    case 2:
      fire("isStairs");
      break;
    case 6:
      fire("IsWalk");
      break;
    default:
      break;
  }
}

void WaypointController::FollowWaypointBusDrop() {
  if (BusDropwaypoints.empty()) return;
  fire("IsWalk");
  if (walk(BusDropwaypoints) && currentWaypoint == 0) getOff();
}

// One step toward the current waypoint; true when it arrived, currentWaypoint then naming the
// next one. A step never passes the waypoint, so a slow frame cannot jump back and forth over it.
bool WaypointController::walk(const std::vector<Ref<GameObject>>& path) {
  auto n = static_cast<int>(path.size());
  GameObject* target = currentWaypoint >= 0 && currentWaypoint < n
                           ? path[static_cast<std::size_t>(currentWaypoint)].get()
                           : nullptr;
  if (!target) {
    errors_.report("WaypointController on " + gameObject().name() + ": waypoint " +
                   std::to_string(currentWaypoint) + " of its path is missing");
    return false;
  }
  float dt = Engine::current().clock().deltaTime();
  Transform& at = transform();
  glm::vec3 from = at.position();
  glm::vec3 to = target->transform().position();
  float length = glm::length(to - from);
  direction = length > 0.00001f ? (to - from) / length : glm::vec3(0.0f);
  // Height is left out of the heading, so the walker stays upright on the stairs.
  glm::quat look = lookRotation(glm::vec3(direction.x, 0.0f, direction.z));
  // The cap stops the turn from overshooting: a 0.02 s frame turns a tenth of the way, one of 0.2
  // s or more all of it.
  at.setRotation(glm::slerp(at.rotation(), look, std::min(1.0f, 5.0f * dt)));
  // At speed 5 a 0.1 s frame covers 0.5 units; with 0.3 left, the walker lands exactly on the
  // waypoint.
  glm::vec3 moved = speed * dt >= length ? to : from + direction * speed * dt;
  at.setPosition(moved);
  if (glm::distance(moved, to) >= threshold) return false;
  currentWaypoint = (currentWaypoint + 1) % n;
  return true;
}

void WaypointController::board() {
  int count = ++passengerCount();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Passengers) gm->Passengers->text = RouteKit::aboard(count);
  leaveForTheBus();
  // Seats count from 0, so the first passenger aboard shows figure 0.
  takeSeat(count - 1);
  // Testing for exactly 0 shows the button once, when the stop's last passenger has boarded.
  if (gm && --gm->StationPassengerLength == 0) RouteKit::setActive(gm->DoorButton, true);
}

void WaypointController::getOff() {
  PlayUnboardingSound();
  int count = --passengerCount();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Passengers) gm->Passengers->text = RouteKit::aboard(count);
  leaveForTheBus();
  if (gm && count == 0) gm->DisplayGameWin();
}

// Riding with the bus, out of sight, where it stands now.
void WaypointController::leaveForTheBus() {
  // Without a bus or parent point the walker keeps its parent but is still deactivated.
  PlayerBusBridge* bus = playerBusBridge.get();
  if (GameObject* parent = bus ? bus->Passengers_Parent.get() : nullptr) {
    gameObject().setParent(parent, true);
  }
  gameObject().setActive(false);
}

void WaypointController::takeSeat(int seat) {
  PlayerBusBridge* bus = playerBusBridge.get();
  if (!bus) return;
  // A missing figure only leaves the seat looking empty; the passenger has already been counted.
  if (seat < 0 || static_cast<std::size_t>(seat) >= bus->InBusPassengers.size()) {
    errors_.report("WaypointController: the bus has no seated figure " + std::to_string(seat) +
                   " (InBusPassengers holds " + std::to_string(bus->InBusPassengers.size()) + ")");
    return;
  }
  RouteKit::setActive(bus->InBusPassengers[static_cast<std::size_t>(seat)], true);
}

// Only the first animator found receives the trigger, and a walker without one is left alone.
void WaypointController::fire(const char* trigger) {
  std::vector<Animator*> animators;
  gameObject().getComponentsInChildren(animators);
  if (!animators.empty()) animators.front()->setTrigger(trigger);
}

void WaypointController::PlayBoardingSound() {
  RouteKit::play(AudioLibrary::BoardingDialogue);
}

void WaypointController::PlayUnboardingSound() {
  if (GameManager::gameStatus() != GameStatus::GameOver) {
    RouteKit::play(AudioLibrary::UnboardingPassenger);
  }
}

}  // namespace fb
