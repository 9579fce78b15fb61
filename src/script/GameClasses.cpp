/*
 * Builds one ClassRegistry from a fixed list of types and returns that same registry to every
 * caller. Each type supplies its description through a static info(), so adding a class takes its
 * header among the includes and its name in the list.
 */
#include "script/GameClasses.h"

#include "ads/AdCallManager.h"
#include "ads/AdManager.h"
#include "audio/GameplaySoundController.h"
#include "device/MemoryAdvisor.h"
#include "device/UseOfPrefListner.h"
#include "frontend/ExitController.h"
#include "frontend/InventoryController.h"
#include "frontend/LevelSelection.h"
#include "frontend/LoadingController.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/SettingsController.h"
#include "frontend/SplashLoadingController.h"
#include "play/GameController.h"
#include "play/GameManager.h"
#include "play/route/LandMines.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/WaypointController.h"
#include "sdk/tween/PulseTween.h"

namespace fb {

namespace {
// Works for types that have a static info() whose result ClassRegistry::add accepts; another type
// fails to compile.
template <class... T>
ClassRegistry registryOf() {
  // The comma fold adds the classes in the order of the template arguments.
  ClassRegistry classes;
  (classes.add(T::info()), ...);
  return classes;
}
}  // namespace

// tests/app/GameClasses_test.cpp plays every scene and fails when a class with operations is
// missing here.
const ClassRegistry& GameClasses::all() {
  // Built by the first call only and then shared, so the returned reference stays valid.
  static const ClassRegistry classes =
      registryOf<AdCallManager, AdManager, GameplaySoundController, Korvane::Quality::MemoryAdvisor,
                 Korvane::UseOfPrefListner, ExitController, InventoryController, LevelSelection,
                 LoadingController, MainMenuManager, ModeSelection, SettingsController,
                 SplashLoadingController, PulseTween, GameController, GameManager, LandMines,
                 PlayerBusBridge, WaypointController>();
  return classes;
}

}  // namespace fb
