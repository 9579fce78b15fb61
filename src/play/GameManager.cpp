#include "play/GameManager.h"

#include "platform/Engine.h"
#include "platform/Published.h"
#include "platform/TrafficSystem.h"
#include "platform/VehicleController.h"
#include "play/LevelManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"

namespace fb {

namespace {
struct PlayState {
  GameStatus _gameStatus = GameStatus::InGame;
};

void placeAt(GameObject& bus, const GameObject& spawn) {
  bus.transform().setPositionAndRotation(spawn.transform().position(),
                                         spawn.transform().rotation());
}
}  // namespace

ClassInfo GameManager::describe() {
  return ClassInfo("GameManager")
      .op("ChangeControls", &GameManager::ChangeControls)
      .op("ActivateTraffic", &GameManager::ActivateTraffic);
}

GameManager* GameManager::Instance() {
  return published<GameManager>().get();
}

GameStatus GameManager::gameStatus() {
  return Engine::current().statics().get<PlayState>()._gameStatus;
}

void GameManager::setGameStatus(GameStatus status) {
  Engine::current().statics().get<PlayState>()._gameStatus = status;
}

void GameManager::onCreate() {
  published<GameManager>().publish(this);
}

void GameManager::onFirstFrame() {
  levelManager = LevelManager::instance();
  setGameStatus(GameStatus::InGame);

  int mode = ApplicationController::SelectedGameMode();
  GameObject* bus = chosenBus();
  const Levels* levels = levelManager ? levelManager->levelsOf(mode) : nullptr;
  if (LevelManager::isLevelPlayMode(mode) && !levels) {
    Engine::current().log().error("lastSelectedGameMode holds " + std::to_string(mode) + " but " +
                                  Engine::current().scenes().activeScene() +
                                  " has no levels for it: driving freely");
  }
  if (LevelManager::isLevelPlayMode(mode) && levels) {
    startLevelPlay(*levels, mode, bus);
  } else {
    startOpenWorld(bus);
  }

  startSequence(LevelSart());
  DataController* store = DataController::instance();
  if (store && store->coins() < 0) Engine::current().prefs().setInt("coins", 0);
  if (GameCash && store) GameCash->text = std::to_string(store->coins());
  if (mode != 4) invoke("ActivateTraffic", 5.0);
  showControlScheme();
}

// A stored bus index outside the scene's buses would leave the level without a bus, so it falls
// back to bus 0, which is always owned.
GameObject* GameManager::chosenBus() {
  if (PlayerBuses.empty()) {
    Engine::current().log().error("GameManager has no PlayerBuses: the level starts without a bus");
    return nullptr;
  }
  int bus = ApplicationController::SelectedInventoryItem();
  if (bus < 0 || static_cast<std::size_t>(bus) >= PlayerBuses.size()) {
    Engine::current().log().error("lastSelectedInventoryItem holds " + std::to_string(bus) +
                                  ", outside the " + std::to_string(PlayerBuses.size()) +
                                  " buses: driving bus 0");
    ApplicationController::setSelectedInventoryItem(0);
    bus = 0;
  }
  return PlayerBuses[static_cast<std::size_t>(bus)].get();
}

void GameManager::startLevelPlay(const Levels& levels, int mode, GameObject* bus) {
  int level = levelManager->checkedLevel(levels);
  auto index = static_cast<std::size_t>(level);
  if (bus) {
    if (GameObject* spawn = levels.BusSpawnPoints[index].get()) placeAt(*bus, *spawn);
    bus->setActive(true);
  }
  if (_leveldescription) _leveldescription->text = levels.levelData[index].LevelDescription;
  if (LevelText) LevelText->text = "Level " + std::to_string(level + 1);
  totalTime = 10.0f;
  if (bus && mode == 2 && (level == 5 || level == 9)) {
    bus->transform().setLocalScale(glm::vec3(0.7f));
  }
}

void GameManager::startOpenWorld(GameObject* bus) {
  if (bus && levelManager && levelManager->OpenWorldBusSpawnPoint) {
    placeAt(*bus, *levelManager->OpenWorldBusSpawnPoint);
  }
  if (levelManager && levelManager->PickUps) levelManager->PickUps->setActive(true);
  if (bus) bus->setActive(true);
  if (_leveldescription) _leveldescription->text = "Enjoy Your Journey!";
  totalTime = 60.0f;
  isAdTimerStart = true;
}

Sequence GameManager::LevelSart() {
  co_await seconds(0);
  if (GameObject* start = panel(LevelStartPanel)) start->setActive(true);
}

void GameManager::ActivateTraffic() {
  if (TrafficControl) TrafficControl->setActive(true);
  TrafficSystem::setVehicleCount(1);
}

void GameManager::showControlScheme() {
  if (!ControlChangeButton || ControlsSprite.size() < 3) return;
  switch (static_cast<MobileController>(VehicleController::mobileController())) {
    case MobileController::SteeringWheel:
      ControlChangeButton->sprite = ControlsSprite[2];
      break;
    case MobileController::Gyro:
      ControlChangeButton->sprite = ControlsSprite[0];
      break;
    case MobileController::TouchScreen:
      ControlChangeButton->sprite = ControlsSprite[1];
      break;
  }
}

void GameManager::ChangeControls() {
  switch (static_cast<MobileController>(VehicleController::mobileController())) {
    case MobileController::TouchScreen:
      VehicleController::setMobileController(static_cast<int>(MobileController::SteeringWheel));
      break;
    case MobileController::SteeringWheel:
      VehicleController::setMobileController(static_cast<int>(MobileController::Gyro));
      break;
    case MobileController::Gyro:
      VehicleController::setMobileController(static_cast<int>(MobileController::TouchScreen));
      break;
    default:
      return;
  }
  showControlScheme();
}

void GameManager::hideDrivingControls() {
  if (!ControlButtons) return;
  ControlButtons->alpha = 0.0f;
  ControlButtons->interactable = false;
  ControlButtons->blocksRaycasts = false;
}

void GameManager::showDrivingControls() {
  if (!ControlButtons) return;
  ControlButtons->alpha = 1.0f;
  ControlButtons->interactable = true;
  ControlButtons->blocksRaycasts = true;
}

GameObject* GameManager::panel(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= _GamePlayCanvas.size()) return nullptr;
  return _GamePlayCanvas[static_cast<std::size_t>(slot)].get();
}

}  // namespace fb
