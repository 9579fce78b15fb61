/*
 * Turns what the bus touches into level events: trigger volumes go by tag to one handler each, and
 * collisions count as crashes. Handlers change the state at once and leave what takes time, such
 * as braking, popups and progress bars, to sequences. A shop visit has two steps: entering the
 * volume remembers the shop's handler, and the start operation later uses it, fills a bar and ends
 * in a finish method that gives the driving controls back. The controller reference is taken on
 * the first frame, and steps that need it are skipped while it is null.
 */
#include "play/route/PlayerBusBridge.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Published.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/RouteKit.h"
#include "play/route/ServiceShopHandler.h"
#include "play/route/WaypointController.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
constexpr int kParkingMode = 4;
constexpr int kCrashesAllowed = 5;
constexpr int kPickUpCoins = 20;

// Works on the current vehicle's body, while `DisablePhysics` and `EnablePhysics` work on the body
// of this component's own object.
void setDrag(float drag) {
  VehicleController* vehicle = VehicleController::current();
  if (RigidBody* body = vehicle ? vehicle->rigidBody() : nullptr) body->drag = drag;
}

void setActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& o : objects) RouteKit::setActive(o, active);
}

void setWelding(const std::vector<Ref<Animator>>& mechanics, bool welding) {
  for (const Ref<Animator>& m : mechanics) {
    if (Animator* animator = m.get()) animator->setBool("isWelding", welding);
  }
}
}  // namespace

// These strings are the names the operations are called by: `invoke` below uses "BusParked" and
// "DisplayGameOver", so a renamed entry must be changed there too. `RepairingStart` answers to
// "ReapiringStart".
ClassInfo PlayerBusBridge::describe() {
  return ClassInfo("PlayerBusBridge")
      .op("BusParked", &PlayerBusBridge::BusParked)
      .op("DisplayGameOver", &PlayerBusBridge::DisplayGameOver)
      .op("DisablePhysics", &PlayerBusBridge::DisablePhysics)
      .op("EnablePhysics", &PlayerBusBridge::EnablePhysics)
      .op("ServiceStart", &PlayerBusBridge::ServiceStart)
      .op("ReapiringStart", &PlayerBusBridge::RepairingStart);
}

PlayerBusBridge* PlayerBusBridge::Instance() {
  return published<PlayerBusBridge>().get();
}

void PlayerBusBridge::onCreate() {
  published<PlayerBusBridge>().publish(this);
}

void PlayerBusBridge::onFirstFrame() {
  // A published controller replaces the reference held so far; with none published, that reference
  // stays.
  if (GameManager* gm = GameManager::Instance()) gameManager = gm;
  // Out of this bus's seats, now that it is the live one.
  GameManager* gm = gameManager.get();
  if (gm && gm->Passengers) {
    gm->Passengers->text = RouteKit::aboard(WaypointController::passengerCount());
  }
  // The start point serves as the first checkpoint, so a restart before any checkpoint is passed
  // has a place to go.
  if (GameObject* spawn = startPoint()) lastCheckPointPosition = spawn;
}

// Outside the level-play modes the open-world point is returned as it is, even when unset, with no
// error line. In a level mode the index is checked against the spawn list alone, unlike
// `Levels::hasLevel`, which asks for all three lists.
GameObject* PlayerBusBridge::startPoint() {
  LevelManager* table = LevelManager::instance();
  int mode = ApplicationController::SelectedGameMode();
  if (table && !LevelManager::isLevelPlayMode(mode)) return table->OpenWorldBusSpawnPoint.get();
  const Levels* levels = table ? table->levelsOf(mode) : nullptr;
  int level = ApplicationController::SelectedLevel();
  if (levels && level >= 0 && static_cast<std::size_t>(level) < levels->BusSpawnPoints.size()) {
    return levels->BusSpawnPoints[static_cast<std::size_t>(level)].get();
  }
  errors_.report("PlayerBusBridge: the scene has no spawn point for level " +
                 std::to_string(level) + " of mode " + std::to_string(mode) +
                 ": a checkpoint restart has nowhere to go until a checkpoint is passed");
  return nullptr;
}

// --- Trigger volumes and collisions -------------------------------------------------------

void PlayerBusBridge::onTriggerEnter(Collider& volume) {
  // The rows are tried from the top and the first matching tag ends the search, so a volume runs
  // at most one handler. A new kind of volume needs a row here and a method with the `Entry`
  // signature.
  static constexpr std::pair<std::string_view, Entry> kRows[] = {
      {"TollPlaza", &PlayerBusBridge::enterTollPlaza},
      {"ParkBus", &PlayerBusBridge::parkBus},
      {"Coin", &PlayerBusBridge::collectCoin},
      {"Diamond", &PlayerBusBridge::collectDiamond},
      {"CheckPoint", &PlayerBusBridge::saveCheckPoint},
      {"Moveable", &PlayerBusBridge::moveObstacle},
      {"ServiceShopPark", &PlayerBusBridge::enterServiceShop},
      {"RepairTrigger", &PlayerBusBridge::enterRepairShop},
      {"CrashFromHill", &PlayerBusBridge::crashFromHill},
      {"Inspection", &PlayerBusBridge::inspect},
  };
  // Set before the tags are compared, so it also holds volumes that match no row.
  colliderEnter = &volume;
  for (const auto& [tag, enter] : kRows) {
    if (volume.gameObject().compareTag(tag)) {
      (this->*enter)(volume);
      return;
    }
  }
}

// The bus is held here by drag alone and does not become kinematic, unlike at a stop. The plaza's
// animator and volume are kept in members, which the next plaza entered overwrites.
void PlayerBusBridge::enterTollPlaza(Collider& volume) {
  showPanel(GameManager::TollPanel, true);
  TollPlazaAnimator = volume.gameObject().getComponent<Animator>();
  tollPlazaVolume = &volume;
  startSequence(brakeInput());
}

void PlayerBusBridge::parkBus(Collider& volume) {
  // None of the methods below calls `EnablePhysics`, so the bus stays kinematic until that
  // operation is called from elsewhere.
  DisablePhysics();
  startSequence(brakeInput());
  // Counted before the comparison below: with 3 end points, the third volume brings the count to 3
  // and is the last stop. The volume is then switched off so that the same stop is not counted
  // again.
  destinationCount += 1;
  volume.gameObject().setActive(false);
  // Without the level's stops the bus cannot tell its last stop from the others.
  const LevelsData* level =
      RouteKit::currentLevel(LevelManager::instance(), errors_, "PlayerBusBridge");
  if (level && destinationCount == static_cast<int>(level->EndPoints.size())) {
    arriveAtLastStop(*level);
  } else if (level) {
    startSequence(activateGettingReadyPopUp());
  }
  if (GameManager* gm = gameManager.get()) gm->hideDrivingControls();
  if (level) hideEndPoints(*level);
}

void PlayerBusBridge::arriveAtLastStop(const LevelsData& level) {
  // A lost level stays lost: the last stop neither opens its doors nor shows the win's view.
  GameManager* gm = gameManager.get();
  if (gm && gm->levelHasEnded()) return;
  startSequence(HappyEmojiDraw());
  RouteKit::play(AudioLibrary::LastEndPoint);
  // A Parking level wins by itself: "BusParked" runs three seconds later, and the return keeps the
  // door button out of it. In the other modes the button is shown instead, and no win is scheduled
  // here.
  if (ApplicationController::SelectedGameMode() == kParkingMode) {
    RouteKit::setActive(level.camPosOnComplete, true);
    if (Animator* door = level.parkAreaDoorAnimator.get()) door->setEnabled(true);
    invoke("BusParked", 3.0);
    return;
  }
  if (gm) RouteKit::setActive(gm->DoorButton, true);
}

void PlayerBusBridge::hideEndPoints(const LevelsData& level) {
  for (const Ref<GameObject>& end : level.EndPoints) {
    // An end point under an inactive parent is skipped and keeps its own active flag, so it would
    // show again with its parent.
    if (RouteKit::activeInHierarchy(end)) end->setActive(false);
  }
}

void PlayerBusBridge::collectCoin(Collider& volume) {
  collect(volume, &GameManager::GoldCoinBlast, &PlayerBusBridge::GoldBlastActivate);
}

void PlayerBusBridge::collectDiamond(Collider& volume) {
  collect(volume, &GameManager::DiamondBlast, &PlayerBusBridge::DiamondBlastActivate);
}

// Coins and diamonds share this path and both pay `kPickUpCoins`; they differ only in `blast`, the
// controller's effect object to move, and `show`, the sequence that shows it.
void PlayerBusBridge::collect(Collider& volume, Ref<GameObject> GameManager::*blast, Show show) {
  startSequence(HappyEmojiDraw());
  RouteKit::play(AudioLibrary::CoinCollectSound);
  RouteKit::play(AudioLibrary::PickUpDialogue);
  DataController* store = DataController::instance();
  if (store) store->AddCoins(kPickUpCoins);
  GameManager* gm = gameManager.get();
  if (GameObject* effect = gm ? (gm->*blast).get() : nullptr) {
    // Moved before `show` is started, so the effect appears where the pick-up was.
    effect->transform().setPosition(volume.transform().position());
  }
  volume.gameObject().setActive(false);
  startSequence((this->*show)());
}

void PlayerBusBridge::saveCheckPoint(Collider& volume) {
  RouteKit::play(AudioLibrary::CheckPointSave);
  startSequence(CheckPointPopUp());
  GameObject& checkpoint = volume.gameObject();
  checkpoint.setActive(false);
  // The parent goes too, and with it everything else under it.
  if (GameObject* parent = checkpoint.parent()) parent->setActive(false);
  // The object is inactive by now; it is kept for its place, which a restart goes back to.
  lastCheckPointPosition = &checkpoint;
}

void PlayerBusBridge::moveObstacle(Collider& volume) {
  if (Animator* animator = volume.gameObject().getComponentInParent<Animator>()) {
    animator->setEnabled(true);
  }
}

void PlayerBusBridge::enterServiceShop(Collider& volume) {
  startSequence(brakeInput());
  // Searched from the volume up through its parents; null when none of them carries the handler.
  serviceShopHandler = volume.gameObject().getComponentInParent<ServiceShopHandler>();
  showPanel(GameManager::ServicePanel, true);
}

void PlayerBusBridge::enterRepairShop(Collider& volume) {
  startSequence(brakeInput());
  repairingShopHandler = volume.gameObject().getComponentInParent<RepairingShopHandler>();
  showPanel(GameManager::RepairPanel, true);
}

// A fall while the getting-ready panel is up is the stop's own standstill, not a crash.
void PlayerBusBridge::crashFromHill(Collider& /*volume*/) {
  GameManager* gm = gameManager.get();
  GameObject* ready = gm ? gm->panel(GameManager::GettingReadyPanel) : nullptr;
  if (ready && ready->activeInHierarchy()) return;
  DisablePhysics();
  showPanel(GameManager::CheckpointRestartPanel, true);
}

void PlayerBusBridge::inspect(Collider& /*volume*/) {
  startSequence(InspectionCheck());
}

void PlayerBusBridge::onCollisionStart(const Collision& collision) {
  // Every collision counts as a crash, even one whose other object is gone; the layer only decides
  // whether the explosion and the removal follow.
  startSequence(BusCrashed());
  GameObject* other = collision.other.get();
  if (other && other->layer() == kTrafficLayer) hitTraffic(*other, collision);
}

void PlayerBusBridge::hitTraffic(GameObject& vehicle, const Collision& collision) {
  if (collision.contacts.empty()) {
    errors_.report("PlayerBusBridge: a collision with " + vehicle.name() +
                   " came without a contact point: the explosion shows where the last one was");
  } else {
    // Must be written before `ExplosionParticle` starts, which reads its position from here.
    _transforms = collision.contacts.front();
  }
  startSequence(ExplosionParticle());
  TrafficSystem::removeVehicle(vehicle);
}

// --- Operations -------------------------------------------------------------------------

void PlayerBusBridge::BusParked() {
  if (GameManager* gm = GameManager::Instance()) gm->DisplayGameWin();
}

void PlayerBusBridge::DisplayGameOver() {
  if (GameManager* gm = GameManager::Instance()) gm->DisplayGameOver();
}

void PlayerBusBridge::DisablePhysics() {
  if (RigidBody* body = getComponent<RigidBody>()) body->isKinematic = true;
}

void PlayerBusBridge::EnablePhysics() {
  if (RigidBody* body = getComponent<RigidBody>()) body->isKinematic = false;
}

// Neither a missing shop handler nor a missing bar stops the service: the timed fill still runs,
// and `finishService` still gives the controls back.
void PlayerBusBridge::ServiceStart() {
  if (ServiceShopHandler* shop = serviceShopHandler.get()) {
    setActiveAll(shop->ServiceShopParticles, true);
  }
  if (GameManager* gm = gameManager.get()) RouteKit::setActive(gm->WashingBar, true);
  startSequence(ServiceCompleted());
}

void PlayerBusBridge::RepairingStart() {
  if (RepairingShopHandler* shop = repairingShopHandler.get()) {
    setActiveAll(shop->RepairShopParticles, true);
    setWelding(shop->MechanicAnimators, true);
  }
  if (GameManager* gm = gameManager.get()) RouteKit::setActive(gm->RepairingBar, true);
  startSequence(RepairingCompleted());
}

void PlayerBusBridge::finishService() {
  GameManager* gm = gameManager.get();
  if (gm) RouteKit::setActive(gm->WashingBar, false);
  if (ServiceShopHandler* shop = serviceShopHandler.get()) {
    setActiveAll(shop->ServiceShopParticles, false);
  }
  if (gm) gm->showDrivingControls();
  // `fill` adds this to `fillAmount` for its target, so clearing it lets the next bar start from
  // nothing.
  initialFillAmount = 0.0f;
  startSequence(ConfettiBlastRainbow());
}

void PlayerBusBridge::finishRepair() {
  if (RepairingShopHandler* shop = repairingShopHandler.get()) {
    setActiveAll(shop->RepairShopParticles, false);
    setWelding(shop->MechanicAnimators, false);
  }
  GameManager* gm = gameManager.get();
  if (gm) gm->showDrivingControls();
  if (gm) RouteKit::setActive(gm->RepairingBar, false);
  initialFillAmount = 0.0f;
  startSequence(ConfettiBlastRainbow());
}

void PlayerBusBridge::showPanel(int slot, bool shown) {
  GameManager* gm = gameManager.get();
  if (GameObject* panel = gm ? gm->panel(slot) : nullptr) panel->setActive(shown);
}

// --- Timed sequences --------------------------------------------------------------------

Sequence PlayerBusBridge::brakeInput() {
  // The drag is held for one second and then set to the fixed 0.01, not to the value it had
  // before, so another drag set on the body does not outlast a braking.
  setDrag(1000.0f);
  co_await seconds(1);
  setDrag(0.01f);
}

Sequence PlayerBusBridge::ServiceCompleted() {
  GameManager* gm = gameManager.get();
  // This is a plain function, not a coroutine: it looks the bar up at once and hands back the
  // sequence that `fill` creates.
  return fill(gm ? gm->WashingFillBar : nullptr, &PlayerBusBridge::finishService);
}

Sequence PlayerBusBridge::RepairingCompleted() {
  GameManager* gm = gameManager.get();
  return fill(gm ? gm->repairingFillBar : nullptr, &PlayerBusBridge::finishRepair);
}

// Tested before it grows, so the last fill written is the whole target.
Sequence PlayerBusBridge::fill(Ref<Image> bar, void (PlayerBusBridge::*finish)()) {
  // With a `fillDuration` of 2 and frames of 0.5 seconds, the bar gets 0.25, 0.5, 0.75 and 1 times
  // the target, and `finish` runs a frame later. Frames of 0.6 would make the fourth share 1.2,
  // which the clamp cuts to 1. A duration of 0 skips the loop and finishes at once.
  float timer = 0.0f;
  float target = initialFillAmount + fillAmount;
  while (timer < fillDuration) {
    timer += Engine::current().clock().deltaTime();
    // Asked for again each frame; without an image the timer still runs and `finish` is still
    // called.
    if (Image* image = bar.get()) {
      image->setFillAmount(std::clamp(timer / fillDuration, 0.0f, 1.0f) * target);
    }
    co_await next_frame();
  }
  (this->*finish)();
}

Sequence PlayerBusBridge::BusCrashed() {
  if (!gameManager) gameManager = GameManager::Instance();
  // RideWatch compares this count between physics steps to find new crashes, so it must only grow
  // during a level.
  CrashCount += 1;
  showPanel(GameManager::CrashNoticePanel, true);
  Ref<GameObject> particle = pickEffect(&GameManager::Crashparticles, "Crashparticles");
  if (ApplicationController::SelectedGameMode() == kParkingMode) {
    GameManager* gm = gameManager.get();
    if (gm && gm->CrashText) gm->CrashText->text = std::to_string(CrashCount) + " /5";
    // Tested for equality so that the fifth crash schedules the end once and a sixth does not
    // schedule it again.
    if (CrashCount == kCrashesAllowed) invoke("DisplayGameOver", 2.0);
  } else {
    RouteKit::play(AudioLibrary::CrashSound);
  }
  if (!RouteKit::activeInHierarchy(particle)) RouteKit::setActive(particle, true);
  co_await seconds(1);
  showPanel(GameManager::CrashNoticePanel, false);
  co_await seconds(2);
  RouteKit::setActive(particle, false);
}

// Returns the chosen object itself, so a sequence hides the same effect it showed even if another
// call picks a different one meanwhile. An index below 0 means there is nothing to show, and the
// callers go on with a null reference.
Ref<GameObject> PlayerBusBridge::pickEffect(std::vector<Ref<GameObject>> GameManager::*effects,
                                            const char* name) {
  GameManager* gm = gameManager.get();
  if (!gm) return nullptr;
  const std::vector<Ref<GameObject>>& list = gm->*effects;
  int k = RouteKit::pick(list, errors_, name);
  return k < 0 ? nullptr : list[static_cast<std::size_t>(k)];
}

Sequence PlayerBusBridge::HappyEmojiDraw() {
  Ref<GameObject> emoji = pickEffect(&GameManager::HappyEmojiParticles, "HappyEmojiParticles");
  if (!RouteKit::activeInHierarchy(emoji)) RouteKit::setActive(emoji, true);
  co_await seconds(2);
  RouteKit::setActive(emoji, false);
}

Sequence PlayerBusBridge::activateGettingReadyPopUp() {
  time = 5.0f;
  showCountdown(true);
  showPanel(GameManager::GettingReadyPanel, true);
  RouteKit::play(AudioLibrary::StartBoarding);
  // From 5 the label goes to 4 after the first second and reaches 0 after the fifth, which ends
  // the loop. The flag is tested only between waits, so a press is noticed up to a second late.
  while (time > 0.0f && !isGettingStartPressed) {
    co_await seconds(1);
    time -= 1.0f;
    writeCountdown();
  }
  // Pressed, the start button has already let the passengers come.
  if (isGettingStartPressed) co_return;
  showCountdown(false);
  // Running out of time has the same effect as a press, since it goes through the button's own
  // handler.
  if (GameManager* gm = gameManager.get()) gm->GettingReadyStartClick();
  time = 5.0f;
}

void PlayerBusBridge::showCountdown(bool counting) {
  GameManager* gm = gameManager.get();
  if (!gm) return;
  // The two texts take turns: the start text is hidden while the countdown shows, and the other
  // way round.
  if (Text* start = gm->StartText.get()) start->gameObject().setActive(!counting);
  if (Text* left = gm->RemainingTimeText.get()) left->gameObject().setActive(counting);
}

void PlayerBusBridge::writeCountdown() {
  GameManager* gm = gameManager.get();
  if (Text* left = gm ? gm->RemainingTimeText.get() : nullptr) {
    // `time` drops from 5 in steps of 1, so the cast loses nothing.
    left->text = "Passengers Ready in " + std::to_string(static_cast<int>(time));
  }
}

Sequence PlayerBusBridge::CheckPointPopUp() {
  GameManager* gm = gameManager.get();
  return blink(gm ? gm->panel(GameManager::CheckpointSavedPanel) : nullptr, 1.5);
}

Sequence PlayerBusBridge::InspectionCheck() {
  GameManager* gm = gameManager.get();
  return blink(gm ? gm->PoliceCheckPopUp : nullptr, 1.5);
}

Sequence PlayerBusBridge::GoldBlastActivate() {
  GameManager* gm = gameManager.get();
  return blink(gm ? gm->GoldCoinBlast : nullptr, 1.0);
}

Sequence PlayerBusBridge::DiamondBlastActivate() {
  GameManager* gm = gameManager.get();
  return blink(gm ? gm->DiamondBlast : nullptr, 1.0);
}

Sequence PlayerBusBridge::ConfettiBlastRainbow() {
  GameManager* gm = gameManager.get();
  return blink(gm ? gm->ConfettiBlastRainbowParticle : nullptr, 1.0);
}

// `effect` is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Sequence PlayerBusBridge::blink(Ref<GameObject> effect, double shownFor) {
  RouteKit::setActive(effect, true);
  co_await seconds(shownFor);
  RouteKit::setActive(effect, false);
}

Sequence PlayerBusBridge::ExplosionParticle() {
  // An explosion still showing stays where it is: a second hit within its second neither moves nor
  // prolongs it.
  if (!Explosion || Explosion->activeInHierarchy()) co_return;
  Explosion->transform().setPosition(_transforms);
  Explosion->setActive(true);
  co_await seconds(1);
  RouteKit::setActive(Explosion, false);
}

}  // namespace fb
