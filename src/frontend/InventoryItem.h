#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

/// One bus of the garage.
struct InventoryItem {
  /// A highlight of the bus; hidden on every browse step.
  Ref<GameObject> selectedImage;
  /// The lock overlay, shown while the bus is locked.
  Ref<GameObject> inventoryItemlockButtons;
  int price = 0;
};

}  // namespace fb
