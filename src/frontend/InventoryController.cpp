/*
 * Drives the garage: browsing steps tempSelectedItem, and show() redraws the model, name, bars and
 * price for it. An owned bus becomes the stored choice as soon as it is browsed, while a locked
 * one leaves the stored choice alone, so cancelling returns to the stored bus. Buying with coins
 * unlocks the browsed bus, then takes its price. Items, InventoryItems and WeaponsStates are
 * parallel lists indexed by the same bus number.
 */
#include "frontend/InventoryController.h"

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "engine/Published.h"
#include "frontend/MainMenuManager.h"
#include "progress/DataController.h"

namespace fb {

namespace {
void setActive(const Ref<GameObject>& o, bool active) {
  if (GameObject* object = o.get()) object->setActive(active);
}
}  // namespace

ClassInfo InventoryController::describe() {
  return ClassInfo("InventoryController")
      .op("Display", &InventoryController::Display)
      .op("SelectInventoryItem", &InventoryController::SelectInventoryItem)
      .op("cancelInventoryItem", &InventoryController::cancelInventoryItem)
      .op("BuyInventoryItem", &InventoryController::BuyInventoryItem)
      .op("UnlockingInventoryItem", &InventoryController::UnlockingInventoryItem)
      .op("UnlockInventoryItem", &InventoryController::UnlockInventoryItem);
}

InventoryController* InventoryController::instance() {
  return published<InventoryController>().lookUp();
}

void InventoryController::onCreate() {
  published<InventoryController>().publish(this);
}

void InventoryController::onFirstFrame() {
  _dataController = DataController::instance();
}

DataController* InventoryController::store() {
  // The progress store may not be there yet at the first frame, so an empty reference is looked up
  // again on use; callers still handle null.
  if (!_dataController) _dataController = DataController::instance();
  return _dataController.get();
}

void InventoryController::UnlockingInventoryItem() {
  inventoryItemButtonsLength = static_cast<int>(InventoryItems.size());
  DataController* s = store();
  for (int n = 0; n < inventoryItemButtonsLength; ++n) {
    // Without a store every bus counts as locked.
    bool owned = s && s->GetUnlockInventoryItem(n);
    setActive(InventoryItems[static_cast<std::size_t>(n)].inventoryItemlockButtons, !owned);
  }
}

void InventoryController::showOwned(bool owned) {
  setActive(Buy, !owned);
  setActive(WatchVideo, !owned);
  setActive(Next, owned);
  setActive(LockIcon, !owned);
  if (PriceText && owned) PriceText->text = "Owned";
}

bool InventoryController::hasBus(int bus) const {
  // A negative bus turns into a huge index here, but the bus >= 0 test rejects it. All three lists
  // must cover the bus: with 5 models and 4 stat entries, bus 4 does not exist.
  auto t = static_cast<std::size_t>(bus);
  return bus >= 0 && t < Items.size() && t < InventoryItems.size() && t < WeaponsStates.size();
}

// A stored bus the garage has no entry for (a save edited or from a game with more buses) would
// show no bus and sell one that does not exist; bus 0 is always owned.
int InventoryController::storedBus() {
  int bus = DataController::lastSelectedInventoryItem();
  // With not even bus 0 to fall back on, the bad number is returned as it is, so show() and park()
  // check hasBus() again.
  if (hasBus(bus) || !hasBus(0)) return bus;
  Engine::current().log().error("lastSelectedInventoryItem holds " + std::to_string(bus) +
                                ", outside the " + std::to_string(Items.size()) +
                                " buses: showing bus 0");
  DataController::setLastSelectedInventoryItem(0);
  return 0;
}

// A bus outside the garage's lists shows nothing rather than reading past them.
void InventoryController::show(int bus) {
  auto t = static_cast<std::size_t>(bus);
  if (!hasBus(bus)) {
    Engine::current().log().error("the garage has no bus " + std::to_string(bus));
    return;
  }
  for (const Ref<GameObject>& item : Items) setActive(item, false);
  setActive(Items[t], true);
  if (BusName && t < BusNames.size()) BusName->text = BusNames[t];
  const InventoryItemStats& stats = WeaponsStates[t];
  const float fills[] = {stats.Damage, stats.Recoil, stats.MagClip};
  // Stops at the shorter of the bar list and the three fills, so a garage with two bars shows only
  // Damage and Recoil.
  for (std::size_t i = 0; i < WeaponsStatsFillBar.size() && i < 3; ++i) {
    if (WeaponsStatsFillBar[i]) WeaponsStatsFillBar[i]->setFillAmount(fills[i]);
  }
  for (const InventoryItem& item : InventoryItems) setActive(item.selectedImage, false);
  DataController* s = store();
  bool owned = s && s->GetUnlockInventoryItem(bus);
  if (owned) DataController::setLastSelectedInventoryItem(bus);
  showOwned(owned);
  // showOwned() writes only the word for owned buses, so the price of a locked one is filled in
  // here.
  if (!owned && PriceText) PriceText->text = std::to_string(InventoryItems[t].price);
}

void InventoryController::park() {
  int bus = storedBus();
  if (!hasBus(bus)) return;
  for (const Ref<GameObject>& item : Items) setActive(item, false);
  setActive(Items[static_cast<std::size_t>(bus)], true);
}

void InventoryController::SelectInventoryItem(int a) {
  itemsLength = static_cast<int>(Items.size());
  // Steps past either end wrap to the other: of 5 buses, 4 + 1 gives 0 and 0 - 1 gives 4.
  int n = tempSelectedItem + a;
  if (n >= itemsLength) n = 0;
  if (n < 0) n = itemsLength - 1;
  tempSelectedItem = n;
  show(tempSelectedItem);
}

void InventoryController::Display() {
  UnlockingInventoryItem();
  tempSelectedItem = storedBus();
  show(tempSelectedItem);
}

void InventoryController::cancelInventoryItem() {
  tempSelectedItem = storedBus();
  show(tempSelectedItem);
}

void InventoryController::BuyInventoryItem(const std::string& buyType) {
  if (buyType == "cash") {
    auto t = static_cast<std::size_t>(tempSelectedItem);
    DataController* s = store();
    if (!s || t >= InventoryItems.size()) return;
    int price = InventoryItems[t].price;
    // Exactly enough coins buys: at a price of 500, 500 coins pass and 499 only bring up the
    // pop-up.
    if (s->coins() < price) {
      startSequence(NotEnoughCash());
      return;
    }
    isBuyVehicle = false;  // bought: an ad still on the screen for it pays nothing
    UnlockInventoryItem();
    showOwned(true);
    s->RemoveCoins(price);
  } else if (buyType == "ad") {
    // Without an ad service, or with no ad to show, the offer does nothing and sets no flag.
    if (AdManager* ads = AdManager::Instance()) ads->showRewardedFor(isBuyVehicle);
  }
}

// Marks the browsed bus owned and chosen but leaves the buy buttons and price as they were, which
// is why the buying code calls showOwned() afterwards.
void InventoryController::UnlockInventoryItem() {
  DataController* s = store();
  if (s) s->SetUnlockInventoryItem(tempSelectedItem);
  auto t = static_cast<std::size_t>(tempSelectedItem);
  if (t < InventoryItems.size()) setActive(InventoryItems[t].inventoryItemlockButtons, false);
  DataController::setLastSelectedInventoryItem(tempSelectedItem);
}

Sequence InventoryController::NotEnoughCash() {
  MainMenuManager* menu = MainMenuManager::instance();
  Ref<GameObject> popUp(menu ? menu->panel(MainMenuManager::NotEnoughCoins) : nullptr);
  if (popUp) popUp->setActive(true);
  co_await seconds(1.5);
  // The reference is tested again because the panel may have gone during the wait.
  if (popUp) popUp->setActive(false);
}

}  // namespace fb
