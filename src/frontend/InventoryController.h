#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frontend/InventoryItem.h"
#include "frontend/InventoryItemStats.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {

class DataController;

/// The bus garage: browse the buses with their stat bars, buy a locked one with coins or a
/// rewarded ad, and leave with an unlocked bus chosen.
class InventoryController : public Behaviour<InventoryController> {
 public:
  static ClassInfo describe();
  static InventoryController* instance();

  std::vector<InventoryItem> InventoryItems;
  std::vector<InventoryItemStats> WeaponsStates;
  std::vector<Ref<GameObject>> Items;
  Ref<GameObject> Buy;
  Ref<GameObject> Next;
  Ref<GameObject> WatchVideo;
  Ref<Text> PriceText;
  std::vector<Ref<Image>> WeaponsStatsFillBar;
  /// The browsed bus's name, and the name of each bus in the garage's order.
  Ref<Text> BusName;
  std::vector<std::string> BusNames;
  /// The lock shown beside the price of a bus not owned yet.
  Ref<GameObject> LockIcon;
  bool isBuyVehicle = false;

  void Display();
  void SelectInventoryItem(int a);
  void cancelInventoryItem();
  void BuyInventoryItem(const std::string& buyType);
  void UnlockingInventoryItem();
  void UnlockInventoryItem();

  /// The browsed bus.
  int browsed() const { return tempSelectedItem; }
  /// Shows the stored bus's model alone, as the menu's depot does before the garage opens,
  /// writing nothing to the store.
  void park();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  bool hasBus(int bus) const;
  /// The stored bus, or bus 0 (stored, with an error line) when the garage has no such bus.
  int storedBus();
  void show(int bus);
  void showOwned(bool owned);
  Sequence NotEnoughCash();
  DataController* store();

  int tempSelectedItem = 0;
  int inventoryItemButtonsLength = 0;
  Ref<DataController> _dataController;
  int itemsLength = 0;
};

}  // namespace fb
