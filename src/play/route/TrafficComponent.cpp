/*
 * Starts the traffic once, on the first frame, around the bus the player selected.
 */
#include "play/route/TrafficComponent.h"

#include "engine/Engine.h"
#include "progress/ApplicationController.h"
#include "traffic/TrafficSystem.h"

namespace fb {

ClassInfo TrafficComponent::describe() {
  return ClassInfo("TrafficComponent");
}

void TrafficComponent::onFirstFrame() {
  int bus = ApplicationController::SelectedInventoryItem();
  // An index outside players and an empty entry both end up as null, so one test below covers
  // them.
  GameObject* player = bus >= 0 && static_cast<std::size_t>(bus) < players.size()
                           ? players[static_cast<std::size_t>(bus)].get()
                           : nullptr;
  if (!player) {
    Engine::current().log().error("TrafficComponent has no player bus " + std::to_string(bus) +
                                  " of " + std::to_string(players.size()) + ": no traffic");
    return;
  }
  // The spawn selector is set after initialise, and neither call is made when the bus is missing.
  TrafficSystem::initialise(
      *player, TrafficSettings{vehicleCount, vehiclePool, minDistanceToAdd, distanceToRemove,
                               greenLightTime, yellowLightTime});
  TrafficSystem::setSpawnPointSelector(TrafficSystem::forwardSelector());
}

}  // namespace fb
