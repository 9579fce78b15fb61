/*
 * Pays the player for watched ads. What an ad was for is held as a pending flag on the menu, the
 * garage or the level. When the ad service reports a reward earned, each of these that exists is
 * gone through, and every set flag is cleared and its offer paid; when the reward is dropped, the
 * same flags are cleared unpaid. A new offer therefore needs its flag in both paths. The
 * subscriptions last from creation to destruction.
 */
#include "rewards/RewardDispatch.h"

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "frontend/InventoryController.h"
#include "frontend/MainMenuManager.h"
#include "look/Animator.h"
#include "physics/Collider.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "sdk/tween/PulseTween.h"

namespace fb {

namespace {
constexpr int kUnlockAfterAds = 10;
// Index of the inventory item that the bus reward both unlocks and selects.
constexpr int kRewardBus = 4;

// Clears a pending-reward flag; true when it was set.
bool take(bool& flag) {
  // Reading and clearing in one step means a second reward report finds nothing left to pay.
  return std::exchange(flag, false);
}

void setActive(const Ref<GameObject>& o, bool active) {
  if (GameObject* object = o.get()) object->setActive(active);
}

void hidePanel(GameManager& level, int slot) {
  if (GameObject* panel = level.panel(slot)) panel->setActive(false);
}

// The garage waits on its panel, which stays closed until the player opens it: a look-up of the
// shown objects alone would miss it, and the ten-ad unlock would then unlock no bus.
InventoryController* garageOfTheMenu() {
  // The shown garage is the cheap answer; only without one is the whole world visited, and the
  // first garage met is taken. The result is null when there is none.
  if (InventoryController* shown = InventoryController::instance()) return shown;
  InventoryController* found = nullptr;
  Engine::current().world().visit([&found](GameObject& o) {
    if (!found) found = o.getComponent<InventoryController>();
  });
  return found;
}

// Keeps a button's look and its use together: it pulses only while it can be pressed. A button
// without a tween just changes its `interactable` state.
void pulse(Button& button, bool open) {
  button.interactable = open;
  PulseTween* tween = button.gameObject().getComponent<PulseTween>();
  if (tween && open) tween->play();
  if (tween && !open) tween->pause();
}
}  // namespace

void RewardDispatch::onCreate() {
  AdManager* ads = gameObject().getComponent<AdManager>();
  if (!ads) {
    Engine::current().log().error("RewardDispatch: no ad service beside it, no reward is paid");
    return;
  }
  // Kept with the two subscription handles so that `onDestroy` can undo exactly these
  // subscriptions. Without an ad service the reference stays empty and there is nothing to undo.
  ads_ = Ref<AdManager>(ads);
  earned_ = ads->rewardEarned.subscribe([] { serve(); });
  dropped_ = ads->rewardDropped.subscribe([] { drop(); });
}

void RewardDispatch::onDestroy() {
  // The service may be gone before this object, so it is looked up through the reference again.
  if (AdManager* ads = ads_.get()) {
    ads->rewardEarned.unsubscribe(earned_);
    ads->rewardDropped.unsubscribe(dropped_);
  }
}

void RewardDispatch::serve() {
  if (MainMenuManager* menu = MainMenuManager::instance()) menuOffers(*menu);
  if (InventoryController* garage = InventoryController::instance()) garageOffer(*garage);
  if (GameManager* level = GameManager::Instance()) levelOffers(*level);
}

// Must clear the same flags that `serve` pays: one left set here would be paid by the next ad,
// whatever that ad was watched for.
void RewardDispatch::drop() {
  if (MainMenuManager* menu = MainMenuManager::instance()) {
    menu->isGetFreeCash = menu->isUnlockAllGame = menu->IsGet1000Coins = false;
  }
  if (InventoryController* garage = InventoryController::instance()) garage->isBuyVehicle = false;
  if (GameManager* level = GameManager::Instance()) {
    level->isPayToll = level->isPayService = level->isPayRepair = false;
    level->isRestartCheckpoint = level->IsGetFreeCoins = level->isBusReward = false;
  }
}

void RewardDispatch::menuOffers(MainMenuManager& menu) {
  if (take(menu.isGetFreeCash)) freeCash(menu);
  if (take(menu.isUnlockAllGame)) unlockEverything(menu);
  DataController* store = DataController::instance();
  // The flag is taken before the store is tested, so it is cleared even when there is no store to
  // pay into.
  if (take(menu.IsGet1000Coins) && store) store->AddCoins(1000);
}

// The ladder moves on by one offer, back to the first after the last; only that one is open.
void RewardDispatch::freeCash(MainMenuManager& menu) {
  DataController* store = DataController::instance();
  if (!store) return;
  store->AddCoins(menu.FreeCash);
  // With four buttons, offer 2 leads to 3, and 3 leads to 4, which wraps to 0.
  int next = DataController::shopBtn() + 1;
  if (next >= static_cast<int>(menu.ShopButtons.size())) next = 0;
  DataController::setShopBtn(next);
  // All buttons are closed first, so whichever one was open before needs no tracking.
  for (const Ref<Button>& button : menu.ShopButtons) {
    if (button) pulse(*button, false);
  }
  auto open = static_cast<std::size_t>(next);
  // With no buttons at all `next` is 0, and this size test keeps the empty list from being
  // indexed.
  if (open < menu.ShopButtons.size() && menu.ShopButtons[open])
    pulse(*menu.ShopButtons[open], true);
}

// Only the tenth ad unlocks: the count goes on past ten, and unlocks nothing more.
void RewardDispatch::unlockEverything(MainMenuManager& menu) {
  int count = DataController::UnlockAllGame() + 1;
  // Saved and shown for every ad counted, including those that unlock nothing.
  DataController::setUnlockAllGame(count);
  menu.showAdsCount();
  DataController* store = DataController::instance();
  if (count != kUnlockAfterAds || !store) return;
  for (int mode : {0, 1}) {
    // `SetUnlockLevel` is given no mode, so the mode is selected before its ten levels are
    // unlocked. Mode 1 is still the selected one after the loop.
    DataController::setLastSelectedGameMode(mode);
    for (int level = 0; level < 10; ++level) store->SetUnlockLevel(level);
  }
  // A menu without a garage still gets its levels unlocked and its button hidden.
  if (InventoryController* garage = garageOfTheMenu()) {
    for (std::size_t bus = 0; bus < garage->InventoryItems.size(); ++bus) {
      store->SetUnlockInventoryItem(static_cast<int>(bus));
    }
  }
  setActive(menu.UnlockAllGameButton, false);
}

void RewardDispatch::garageOffer(InventoryController& garage) {
  // Without the pending flag the garage is left untouched, whatever other offer the ad paid.
  if (!take(garage.isBuyVehicle)) return;
  garage.UnlockInventoryItem();
  // The item is now owned, so both ways of getting it give way to the button for going on.
  setActive(garage.Buy, false);
  setActive(garage.WatchVideo, false);
  setActive(garage.Next, true);
}

void RewardDispatch::levelOffers(GameManager& level) {
  if (take(level.isPayToll)) payToll(level);
  if (take(level.isPayService)) startWash(level);
  if (take(level.isPayRepair)) startRepair(level);
  if (take(level.isRestartCheckpoint)) restartAtCheckpoint(level);
  if (take(level.IsGetFreeCoins)) doubleReward(level);
  if (take(level.isBusReward)) {
    if (DataController* store = DataController::instance())
      store->SetUnlockInventoryItem(kRewardBus);
    setActive(level.GetVehiclePopUp, false);
    // Selecting the bus does not depend on the store object, since the selection is set through a
    // static call.
    DataController::setLastSelectedInventoryItem(kRewardBus);
  }
}

// As the coin payment does: the toll plaza's own volume is disarmed, not whatever volume the bus
// entered after it.
void RewardDispatch::payToll(GameManager& level) {
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  // Bus, animator and volume are each tested, so a missing one skips only its own step and the
  // panel still closes.
  if (bus && bus->TollPlazaAnimator) bus->TollPlazaAnimator->setEnabled(true);
  if (bus && bus->tollPlazaVolume) bus->tollPlazaVolume->setEnabled(false);
  hidePanel(level, GameManager::TollPanel);
}

void RewardDispatch::startWash(GameManager& level) {
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->ServiceStart();
  hidePanel(level, GameManager::ServicePanel);
  // The washing bar takes the place of the panel and the driving controls; `startRepair` follows
  // the same order with its own panel and bar.
  level.hideDrivingControls();
  setActive(level.WashingBar, true);
}

void RewardDispatch::startRepair(GameManager& level) {
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->RepairingStart();
  hidePanel(level, GameManager::RepairPanel);
  level.hideDrivingControls();
  setActive(level.RepairingBar, true);
}

void RewardDispatch::restartAtCheckpoint(GameManager& level) {
  if (PlayerBusBridge* bus = PlayerBusBridge::Instance()) bus->EnablePhysics();
  level.ResetPos();
  hidePanel(level, GameManager::CheckpointRestartPanel);
}

// The win paid the reward once; the ad pays it again, once per win.
void RewardDispatch::doubleReward(GameManager& level) {
  int mode = DataController::lastSelectedGameMode();
  int index = ApplicationController::SelectedLevel();
  LevelManager* table = LevelManager::instance();
  const Levels* levels = table ? table->levelsOf(mode) : nullptr;
  // A missing table, a mode without levels and an index outside the list all end here, before
  // coins, text or button change.
  if (!levels || index < 0 || static_cast<std::size_t>(index) >= levels->levelData.size()) {
    Engine::current().log().error("the double reward finds no level " + std::to_string(index) +
                                  " of mode " + std::to_string(mode) + ": nothing is paid");
    return;
  }
  int reward = levels->levelData[static_cast<std::size_t>(index)].LevelReward;
  if (DataController* store = DataController::instance()) store->AddCoins(reward);
  // Only one more reward is added, but the text shows the win's total: a reward of 500 adds 500
  // and shows 1000.
  if (level.TotalReward) level.TotalReward->text = std::to_string(2 * reward);
  if (GameObject* offer = level.FreeCoinsButton.get()) {
    // Reached only after the payment, so a failed look-up above leaves the offer open.
    if (auto* button = offer->getComponent<Button>()) button->interactable = false;
  }
}

}  // namespace fb
