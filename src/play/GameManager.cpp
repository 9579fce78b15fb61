// The level controller. Sections, in order:
//   Level start        — publishing, the first-frame set-up, traffic, controls, panels
//   Level outcome      — win, loss, pause, resume, home, restart, next, the in-level ad countdown
//   Paid services      — tolls, wash, repair, checkpoint restart, the video-ad offers
//   Doors and boarding — the door toggle, the getting-ready start, releasing passengers
#include "play/GameManager.h"

#include "ads/AdManager.h"
#include "audio/GameplaySoundController.h"
#include "engine/Engine.h"
#include "engine/Published.h"
#include "frontend/LoadingController.h"
#include "frontend/Scenes.h"
#include "play/LevelManager.h"
#include "play/RideWatch.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/WaypointController.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"

namespace fb {

// --- Level start -------------------------------------------------------------------------

namespace {
// The selected-mode value for which onFirstFrame schedules no traffic and shows the crash text.
constexpr int kParkingMode = 4;

// Being its own type, this gets its own entry in the statics, apart from GameController's state.
struct PlayState {
  GameStatus _gameStatus = GameStatus::InGame;
};

// A paused level's game time stands still: the bus, the traffic, the passengers, the timed
// sequences, the delayed calls and the ad countdown. Ads, sound and menus keep to unscaled time.
void runGameTime(bool running) {
  Engine::current().clock().setTimeScale(running ? 1.0f : 0.0f);
}

void placeAt(GameObject& bus, const GameObject& spawn) {
  bus.transform().setPositionAndRotation(spawn.transform().position(),
                                         spawn.transform().rotation());
}
}  // namespace

// The strings are the keys by which operations are found, so their spelling must stay as it is,
// even where it differs from the method name ("PayReapirByCash", "GetttingReadyStartClick"). The
// invoke() calls in this file also name "ActivateTraffic", "StartCountCountDown" and "DoorClose"
// as plain text, which the compiler can't check.
ClassInfo GameManager::describe() {
  return ClassInfo("GameManager")
      .op("ChangeControls", &GameManager::ChangeControls)
      .op("ActivateTraffic", &GameManager::ActivateTraffic)
      .op("DisplayGameWin", &GameManager::DisplayGameWin)
      .op("DisplayGameOver", &GameManager::DisplayGameOver)
      .op("Pause", &GameManager::Pause)
      .op("Resume", &GameManager::Resume)
      .op("Home", &GameManager::Home)
      .op("Restart", &GameManager::Restart)
      .op("Next", &GameManager::Next)
      .op("PayTollByCash", &GameManager::PayTollByCash)
      .op("PayServiceByCash", &GameManager::PayServiceByCash)
      .op("PayReapirByCash", &GameManager::PayRepairByCash)
      .op("PayToRestartCheckPoint", &GameManager::PayToRestartCheckPoint)
      .op("PayTollByVideoAd", &GameManager::PayTollByVideoAd)
      .op("PayServiceByVideoAd", &GameManager::PayServiceByVideoAd)
      .op("PayReapirByVideoAd", &GameManager::PayRepairByVideoAd)
      .op("WatchVideoToRestartCheckpoint", &GameManager::WatchVideoToRestartCheckpoint)
      .op("GetFreeCoins", &GameManager::GetFreeCoins)
      .op("WatchAdToGetVehicle", &GameManager::WatchAdToGetVehicle)
      .op("ResetPos", &GameManager::ResetPos)
      .op("RemoveGamecash", &GameManager::RemoveGamecash)
      .op("DoorControl", &GameManager::DoorControl)
      .op("GetttingReadyStartClick", &GameManager::GettingReadyStartClick)
      .op("PopUpCrossButton", &GameManager::PopUpCrossButton)
      .op("StartCountCountDown", &GameManager::StartCountCountDown)
      .op("DoorClose", &GameManager::DoorClose);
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

// A level left from its pause panel must not leave the next scene's clock stopped.
void GameManager::onDestroy() {
  runGameTime(true);
}

void GameManager::onFirstFrame() {
  // The level manager has to be fetched before the mode is looked at: both start paths and
  // currentLevel() read it, and without it the level counts as having no data.
  levelManager = Ref<LevelManager>(LevelManager::instance());
  loadingController = LoadingController::instance();
  // The status is kept in the statics rather than in this object, so a GameOver left by the
  // previous level would otherwise carry over and hold the ad countdown.
  setGameStatus(GameStatus::InGame);
  // Counted once per level, so every boarded passenger walks out before the level is won.
  WaypointController::passengerCount() = 0;

  int mode = ApplicationController::SelectedGameMode();
  GameObject* bus = chosenBus();
  const Levels* levels = levelManager ? levelManager->levelsOf(mode) : nullptr;
  if (LevelManager::isLevelPlayMode(mode) && !levels) {
    Engine::current().log().error("lastSelectedGameMode holds " + std::to_string(mode) + " but " +
                                  Engine::current().scenes().activeScene() +
                                  " has no levels for it: driving freely");
  }
  // Level play needs both a suitable mode and data for it; anything else starts as open-world
  // driving, including a level mode whose data is absent.
  if (LevelManager::isLevelPlayMode(mode) && levels) {
    startLevelPlay(*levels, mode, bus);
  } else {
    startOpenWorld(bus);
  }

  startSequence(LevelStart());
  if (DataController* store = DataController::instance()) store->repairCoins();
  if (mode != kParkingMode) invoke("ActivateTraffic", 5.0);
  // Only Parking counts crashes.
  if (CrashText) CrashText->gameObject().setActive(mode == kParkingMode);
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
  // The negative test must come before the cast, which would turn -1 into a huge index. With 5
  // buses, a stored 7 is logged, the selection is set to 0 so that later readers agree, and bus 0
  // is driven.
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
  // This index goes into BusSpawnPoints and levelData without another check, so checkedLevel()
  // must return one that is valid for both lists.
  int level = levelManager->checkedLevel(levels);
  auto index = static_cast<std::size_t>(level);
  if (bus) {
    // The bus is placed before it is activated, so that it first appears at its spawn point and
    // not where the scene had it.
    if (GameObject* spawn = levels.BusSpawnPoints[index].get()) placeAt(*bus, *spawn);
    bus->setActive(true);
  }
  if (_leveldescription) _leveldescription->text = levels.levelData[index].LevelDescription;
  // Players count from 1: index 0 reads "Level 1".
  if (LevelText) LevelText->text = "Level " + std::to_string(level + 1);
  // The length of the ad countdown in seconds. In a level the countdown is set going by
  // StartCountCountDown, after the doors open at a stop.
  totalTime = 10.0f;
  // Level indices 5 and 9 of mode 2, which the player sees as levels 6 and 10, are driven with the
  // bus at 70% of its size.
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
  // With no level data there are no stops to start the countdown, so it is set going at once, with
  // 60 seconds to run.
  totalTime = 60.0f;
  isAdTimerStart = true;
}

Sequence GameManager::LevelStart() {
  co_await seconds(0);
  if (GameObject* start = panel(LevelStartPanel)) start->setActive(true);
}

void GameManager::ActivateTraffic() {
  if (TrafficControl) TrafficControl->setActive(true);
  TrafficSystem::setVehicleCount(1);
}

void GameManager::showControlScheme() {
  // Sprite 2 is the highest index used, so a shorter list leaves the button as it is. The sprites
  // are ordered Gyro, TouchScreen, SteeringWheel, which is not the order of the enum: scheme 0
  // takes sprite 1.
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

// Each press moves one step round the cycle TouchScreen, SteeringWheel, Gyro and back to
// TouchScreen. A value outside the enum is left alone, and the button keeps its sprite.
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

// Transparency alone would leave invisible buttons that still take touches, so all three
// properties change together. showDrivingControls must restore the same three.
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

// Returns null for a slot outside the list as well as for an unset panel, which is why callers
// test the result before they use it. The negative test guards the cast to an unsigned index.
GameObject* GameManager::panel(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= _GamePlayCanvas.size()) return nullptr;
  return _GamePlayCanvas[static_cast<std::size_t>(slot)].get();
}

// --- Level outcome and flow buttons -----------------------------------------------------

namespace {
void playFromPool(AudioLibrary id) {
  if (GameplaySoundController* sound = GameplaySoundController::instance()) sound->playFromPool(id);
}

void stopPlayerEngine() {
  if (VehicleController* vehicle = VehicleController::current()) vehicle->stopEngine();
}

void setActive(const Ref<GameObject>& o, bool active) {
  if (GameObject* object = o.get()) object->setActive(active);
}
}  // namespace

// Looked up from the selected mode and level on each call, so the answer follows the selection:
// once Next() has moved it, this gives the new level although the old scene may still be running.
// The pointer refers into the level manager's list and isn't the caller's to keep. Null means
// open-world driving or an index outside the list.
const LevelsData* GameManager::currentLevel() const {
  const Levels* levels =
      levelManager ? levelManager->levelsOf(ApplicationController::SelectedGameMode()) : nullptr;
  int level = ApplicationController::SelectedLevel();
  if (!levels || level < 0 || static_cast<std::size_t>(level) >= levels->levelData.size()) {
    return nullptr;
  }
  return &levels->levelData[static_cast<std::size_t>(level)];
}

// The number of stops is the number of EndPoints, not of Destinations; without a level it is 0.
int GameManager::stopCount() const {
  const LevelsData* level = currentLevel();
  return level ? static_cast<int>(level->EndPoints.size()) : 0;
}

// A level ends once: a win after a loss (or a loss after a win) would pay or unlock what the
// first outcome settled.
bool GameManager::endLevel() {
  // The flag decides, not the status: Pause() followed by Resume() can bring the status back to
  // InGame after the end, but levelEnded stays set.
  if (levelEnded) return false;
  levelEnded = true;
  setGameStatus(GameStatus::GameOver);
  // The countdown stands frozen at GameOver; its announcement must not stay over the panels.
  setActive(AdLoadingPanel, false);
  return true;
}

void GameManager::DisplayGameWin() {
  if (!endLevel()) return;
  if (GameObject* complete = panel(LevelCompletePanel)) complete->setActive(true);
  stopPlayerEngine();
  playFromPool(AudioLibrary::LevelComplete);
  DataController* store = DataController::instance();
  // The selected level is an index from 0, so winning index 3 asks for index 4 to be unlocked.
  if (store) store->SetUnlockLevel(ApplicationController::SelectedLevel() + 1);
  const LevelsData* level = currentLevel();
  int reward = level ? level->LevelReward : 0;
  if (store) store->AddCoins(reward);
  if (LevelReward) LevelReward->text = std::to_string(reward);
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (TotalCrash) TotalCrash->text = std::to_string(bus ? bus->CrashCount : 0);
  if (RideWatch* watch = RideWatch::Instance()) {
    // Without level data the par time passed on is 0, and without a bus the crash count is 0.
    watch->finish(level ? level->ParSeconds : 0.0, bus ? bus->CrashCount : 0);
  }
  if (TotalReward) TotalReward->text = std::to_string(reward);
  if (doubleRewardText && TotalReward) {
    // The amount is read back from the label written just above, so that label must hold a bare
    // number for std::stoi: "500" becomes "Get 2x 1000". Adding words to TotalReward would make
    // the conversion fail.
    doubleRewardText->text = "Get 2x " + std::to_string(2 * std::stoi(TotalReward->text));
  }
  // The vehicle offer appears only while inventory item 4 is still locked.
  if (store && !store->GetUnlockInventoryItem(4)) setActive(GetVehiclePopUp, true);
}

void GameManager::DisplayGameOver() {
  if (!endLevel()) return;
  setActive(HudnavigationCanvas, false);
  if (GameObject* failed = panel(LevelFailedPanel)) failed->setActive(true);
  stopPlayerEngine();
  playFromPool(AudioLibrary::LevelFailed);
}

void GameManager::Pause() {
  setGameStatus(GameStatus::Pause);
  // The status alone wouldn't stop anything that moves; the time scale of 0 does. Resume() has to
  // undo both.
  runGameTime(false);
  setActive(HudnavigationCanvas, false);
  if (GameObject* pause = panel(PausePanel)) pause->setActive(true);
}

void GameManager::Resume() {
  // Only Pause turns back into InGame, so a level that is already over keeps GameOver. The clock
  // is restarted in either case.
  if (gameStatus() == GameStatus::Pause) setGameStatus(GameStatus::InGame);
  runGameTime(true);
  if (GameObject* pause = panel(PausePanel)) pause->setActive(false);
  setActive(HudnavigationCanvas, true);
}

void GameManager::load(const std::string& scene) {
  // Set before the loading starts, so that a Banner enabled from here on sees the player leaving
  // and holds back its interstitial.
  isbool = true;
  if (LoadingController* loading = loadingController.get()) loading->DisplayLoading(scene);
}

void GameManager::Home() {
  load(toString(Scenes::MainMenu));
}

void GameManager::Restart() {
  load(DataController::SceneToLoad());
}

void GameManager::Next() {
  int& level = ApplicationController::SelectedLevel();
  level += 1;
  // Mode 4 has 18 levels and the others 10, and the level after the last is the first again: in
  // mode 0, index 9 goes to 10 and then to 0. The level is a reference, so the wrapped value is
  // what the selection holds when the scene is chosen.
  int levels = ApplicationController::SelectedGameMode() == 4 ? 18 : 10;
  if (level >= levels) level = 0;
  ApplicationController::setLastSelectedLevel(level);
  load(DataController::SceneToLoad());
}

void GameManager::onFrame() {
  runAdCountdown();
}

void GameManager::runAdCountdown() {
  // Losing the connection or clearing the flag freezes the countdown where it is; timecount is
  // kept and goes on from there.
  if (!Engine::current().device().internetReachable() || !isAdTimerStart) return;
  bool textShown = AdLoadingText && AdLoadingText->gameObject().activeInHierarchy();
  if (timecount < totalTime && gameStatus() != GameStatus::GameOver) {
    timecount += Engine::current().clock().deltaTime();
    // The announcement comes up for the last 4 seconds: with a totalTime of 10, once timecount
    // passes 6. The cast drops the fraction, so 3.98 seconds left reads "3S", and a frame that
    // overshoots to 10.01 still reads "0S".
    if (timecount > totalTime - 4.0f && !textShown) setActive(AdLoadingPanel, true);
    if (AdLoadingText) {
      AdLoadingText->text = "Commercial Ad is Loading In " +
                            std::to_string(static_cast<int>(totalTime - timecount)) + "S";
    }
    // Read again because the panel may have been switched on a few lines above, which can change
    // whether the text is visible.
    textShown = AdLoadingText && AdLoadingText->gameObject().activeInHierarchy();
  }
  // The interstitial is requested only when its announcement is on screen, so no ad arrives
  // unannounced.
  if (timecount >= totalTime && textShown && gameStatus() != GameStatus::GameOver) {
    setActive(AdLoadingPanel, false);
    int mode = ApplicationController::SelectedGameMode();
    // Modes 0, 1 and 2 get one ad for each time the countdown is started, and wait for
    // StartCountCountDown to start it again. In other modes the flag stays set, so the countdown
    // repeats from 0.
    if (mode == 0 || mode == 1 || mode == 2) isAdTimerStart = false;
    requestInterstitial();
    timecount = 0.0f;
  }
}

// --- Paid services and recovery ----------------------------------------------------------

bool GameManager::payWithCoins(int price) {
  DataController* store = DataController::instance();
  if (!store || store->coins() < price) {
    startSequence(NotEnoughCash());
    return false;
  }
  RemoveGamecash(price);
  return true;
}

void GameManager::PayTollByCash() {
  if (payWithCoins(kTollPrice)) openToll();
}

// The barrier of the toll entered last rises, and that toll's own volume no longer stops the bus.
void GameManager::openToll() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (bus && bus->TollPlazaAnimator) bus->TollPlazaAnimator->setEnabled(true);
  if (bus && bus->tollPlazaVolume) bus->tollPlazaVolume->setEnabled(false);
  if (GameObject* toll = panel(TollPanel)) toll->setActive(false);
}

// Payment comes first. When it fails, the service panel stays open beneath the notice, leaving the
// player free to choose the video instead.
void GameManager::PayServiceByCash() {
  if (!payWithCoins(1000)) return;
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->ServiceStart();
  if (GameObject* service = panel(ServicePanel)) service->setActive(false);
  hideDrivingControls();
  setActive(WashingBar, true);
}

void GameManager::PayRepairByCash() {
  if (!payWithCoins(1000)) return;
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->RepairingStart();
  if (GameObject* repair = panel(RepairPanel)) repair->setActive(false);
  hideDrivingControls();
  setActive(RepairingBar, true);
}

void GameManager::PayToRestartCheckPoint() {
  if (!payWithCoins(1000)) return;
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->EnablePhysics();
  ResetPos();
  if (GameObject* restart = panel(CheckpointRestartPanel)) restart->setActive(false);
}

void GameManager::ResetPos() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (!bus) return;
  GameObject& object = bus->gameObject();
  // The bus is moved while inactive and then switched on again. Without a checkpoint it is still
  // switched off and on, but stays where it stands.
  object.setActive(false);
  if (GameObject* checkpoint = bus->lastCheckPointPosition.get()) {
    // The bus is put 5 units above the checkpoint and drops onto it, rather than starting inside
    // the ground: a checkpoint at height 2 puts it at 7.
    glm::vec3 at = checkpoint->transform().position() + glm::vec3(0.0f, 5.0f, 0.0f);
    object.transform().setPositionAndRotation(at, checkpoint->transform().rotation());
  }
  object.setActive(true);
}

void GameManager::RemoveGamecash(int coins) {
  // The balance isn't checked at this point; payWithCoins compares it with the price before it
  // calls here.
  if (DataController* store = DataController::instance()) store->RemoveCoins(coins);
}

Sequence GameManager::NotEnoughCash() {
  if (GameObject* notEnough = panel(NotEnoughCoinsPanel)) notEnough->setActive(true);
  co_await seconds(1.5);
  // The panel is looked up anew, since it may have gone during the wait.
  if (GameObject* notEnough = panel(NotEnoughCoinsPanel)) notEnough->setActive(false);
}

// Without an ad service, or with no ad to show, an ad offer does nothing and sets no flag.
void GameManager::requestRewarded(bool& flag) {
  if (AdManager* ads = AdManager::Instance()) ads->showRewardedFor(flag);
}

void GameManager::requestInterstitial() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
}

// The barrier holds the bus until the toll is paid. A player short of coins with no video to
// watch (none loaded, or no ad service) would be held there for good: the toll lets them through.
void GameManager::PayTollByVideoAd() {
  AdManager* ads = AdManager::Instance();
  DataController* store = DataController::instance();
  bool noVideo = !ads || !ads->rewardedReady();
  // The comparison matches payWithCoins: a player with exactly kTollPrice can pay, so the barrier
  // stays down for them. They fall through to the request below, which does nothing without a
  // video, and can still use the cash button. A missing store doesn't open the toll either.
  if (noVideo && store && store->coins() < kTollPrice) {
    Engine::current().log().info("GameManager: no video to watch and " +
                                 std::to_string(store->coins()) +
                                 " coins: the toll lets the bus through");
    openToll();
    return;
  }
  requestRewarded(isPayToll);
}
void GameManager::PayServiceByVideoAd() {
  requestRewarded(isPayService);
}
void GameManager::PayRepairByVideoAd() {
  requestRewarded(isPayRepair);
}
void GameManager::WatchVideoToRestartCheckpoint() {
  requestRewarded(isRestartCheckpoint);
}
void GameManager::GetFreeCoins() {
  requestRewarded(IsGetFreeCoins);
}
void GameManager::WatchAdToGetVehicle() {
  requestRewarded(isBusReward);
}

// --- Doors and boarding ------------------------------------------------------------------

void GameManager::GettingReadyStartClick() {
  if (GameObject* ready = panel(GettingReadyPanel)) ready->setActive(false);
  setActive(DoorButton, true);
  // DoorClose clears this flag 2 seconds after the doors are told to close, so it has to be set
  // anew at each stop.
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->isGettingStartPressed = true;
}

// One button serves both ways, and isDoorOpen picks the half that runs. Opening starts the
// boarding and the delayed ad countdown; closing frees the bus, moves the route on and gives the
// controls back.
void GameManager::DoorControl() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (!bus) return;
  if (!isDoorOpen) {
    setActive(bus->VcCam_DoorOpen, true);
    if (bus->BusDoor) bus->BusDoor->setTrigger("Open");
    isDoorOpen = true;
    // The button stays away while passengers board, so the doors can't be closed on them.
    // FirstHints reads open doors with a hidden button as the moment to wait.
    setActive(DoorButton, false);
    invoke("StartCountCountDown", 3.0);
    startSequence(EnableWaypoint());
    // At the last stop, where the bus's stop count equals the level's, the passengers who rode
    // along are brought back into play to get off.
    if (bus->destinationCount == stopCount()) startSequence(activatepassengers());
    return;
  }
  bus->EnablePhysics();
  if (bus->BusDoor) bus->BusDoor->setTrigger("Close");
  setActive(DoorButton, false);
  isDoorOpen = false;
  // The door camera stays on for 2 more seconds, so that the closing can be seen.
  invoke("DoorClose", 2.0);
  moveRouteTarget(bus->destinationCount);
  showDrivingControls();
}

// The target moves to the next leg. Content that ends a route without a target for the next
// leg is refused by the level loader; here it is reported, not indexed past the end.
void GameManager::moveRouteTarget(int stop) {
  const LevelsData* level = currentLevel();
  if (!level) return;
  auto count = static_cast<int>(level->Destinations.size());
  // With 3 destinations, stop 1 hides entry 0 and shows entry 1, and stop 2 hides 1 and shows 2.
  // Stop 3 has no next leg: the error is logged and entry 2 is hidden, so no finished target stays
  // visible.
  if (stop < 1 || stop >= count) {
    Engine::current().log().error("Destinations has no entry " + std::to_string(stop) +
                                  " for the leg after stop " + std::to_string(stop));
    if (stop >= 1 && stop - 1 < count)
      setActive(level->Destinations[static_cast<std::size_t>(stop - 1)], false);
    return;
  }
  setActive(level->Destinations[static_cast<std::size_t>(stop - 1)], false);
  setActive(level->Destinations[static_cast<std::size_t>(stop)], true);
}

void GameManager::StartCountCountDown() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  // The countdown starts only while stops remain. At the last stop the counts are equal, and no ad
  // is set going while the passengers get off.
  if (bus && bus->destinationCount < stopCount()) isAdTimerStart = true;
}

void GameManager::DoorClose() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (!bus) return;
  setActive(bus->VcCam_DoorOpen, false);
  bus->isGettingStartPressed = false;
}

void GameManager::PopUpCrossButton() {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  if (bus) bus->EnablePhysics();
}

// Every passenger waiting at the stop counts as still to board from the moment the doors open,
// not from when its walker sets off: one who boards before the next sets off would otherwise
// bring the count to 0, and the door button back, while others still wait at the stop.
Sequence GameManager::EnableWaypoint() {
  // Added before the first wait, so the whole group counts from the start. At the last stop
  // activatepassengers returns its first passenger only after 2 seconds.
  StationPassengerLength += waitingPassengers();
  co_await seconds(3);
  const LevelsData* level = currentLevel();
  std::size_t count = level ? level->LevelPassenger.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    level = currentLevel();
    GameObject* passenger = level ? level->LevelPassenger[i].get() : nullptr;
    // Someone missing or out of play is passed over without a wait. With everyone present, the
    // first walker sets off 5 seconds after the doors open, the second after 7 and the third after
    // 9.
    if (!passenger || !passenger->activeInHierarchy()) continue;
    Ref<GameObject> waiting(passenger);
    co_await seconds(2);
    // Checked again because the passenger may have gone during the 2 seconds.
    if (GameObject* p = waiting.get()) {
      if (auto* walker = p->getComponent<WaypointController>()) walker->setEnabled(true);
    }
  }
}

// In play with a walker not started yet: those at the stop. Passengers already aboard are out
// of play, and at the last stop they come back with their walkers running.
int GameManager::waitingPassengers() const {
  const LevelsData* level = currentLevel();
  if (!level) return 0;
  int waiting = 0;
  for (const Ref<GameObject>& passenger : level->LevelPassenger) {
    GameObject* p = passenger.get();
    auto* walker = p && p->activeInHierarchy() ? p->getComponent<WaypointController>() : nullptr;
    // A disabled walker is what marks a passenger as still waiting. Of five passengers, with two
    // aboard and one already walking, the result is 2. A passenger without a walker isn't counted,
    // as it could never board.
    if (walker && !walker->enabled()) ++waiting;
  }
  return waiting;
}

Sequence GameManager::activatepassengers() {
  const LevelsData* level = currentLevel();
  std::size_t count = level ? level->LevelPassenger.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The wait comes before each entry, even one that is unset, so three passengers reappear 2, 4
    // and 6 seconds after the doors open and don't all step out at once.
    co_await seconds(2);
    level = currentLevel();
    if (level) setActive(level->LevelPassenger[i], true);
  }
}

}  // namespace fb
