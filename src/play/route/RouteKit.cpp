/*
 * Static helpers shared by the bus and the walkers, each of which copes with a missing object.
 * Sound and visibility calls then do nothing. The level lookup and the random pick instead report
 * through the caller's ErrorOnce and return null or -1, which the caller must test before use.
 */
#include "play/route/RouteKit.h"

#include "audio/GameplaySoundController.h"
#include "engine/Engine.h"
#include "play/LevelManager.h"
#include "play/route/ErrorOnce.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"

namespace fb {

void RouteKit::play(AudioLibrary sound) {
  if (GameplaySoundController* controller = GameplaySoundController::instance()) {
    controller->playFromPool(sound);
  }
}

void RouteKit::setActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

bool RouteKit::activeInHierarchy(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

const LevelsData* RouteKit::currentLevel(const LevelManager* table, ErrorOnce& errors,
                                         std::string_view who) {
  // The selection is read again on every call. The pointer returned aims into the table's own
  // vector, so resizing levelData would leave it dangling.
  int mode = ApplicationController::SelectedGameMode();
  int level = ApplicationController::SelectedLevel();
  const Levels* levels = table ? table->levelsOf(mode) : nullptr;
  // The sign is tested before the cast, since -1 as a size_t would become a huge index.
  if (levels && level >= 0 && static_cast<std::size_t>(level) < levels->levelData.size()) {
    return &levels->levelData[static_cast<std::size_t>(level)];
  }
  errors.report(std::string(who) + ": the scene has no level " + std::to_string(level) +
                " of mode " + std::to_string(mode) + ": its stops are unknown");
  return nullptr;
}

int RouteKit::pick(const std::vector<Ref<GameObject>>& list, ErrorOnce& errors,
                   const std::string& what) {
  if (list.empty()) {
    errors.report(what + " is empty: no effect to show");
    return -1;
  }
  return Engine::current().random().range(0, static_cast<int>(list.size()));
}

// One seated figure a seat, so the figures are the seats.
std::string RouteKit::aboard(int count) {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (!bus) return std::to_string(count);
  return std::to_string(count) + " / " + std::to_string(bus->InBusPassengers.size());
}

}  // namespace fb
