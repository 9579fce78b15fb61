#pragma once

#include "engine/Component.h"
#include "frontend/InventoryController.h"

namespace fb {

/// Parks the player's bus at the main menu's depot from the menu's first frame: the garage shows
/// its buses only once opened, and the depot stands in front of the menu before that.
class ParkedBus : public Behaviour<ParkedBus> {
 public:
  static ClassInfo describe() { return ClassInfo("ParkedBus"); }

  Ref<InventoryController> garage;

  void onFirstFrame() override;
};

}  // namespace fb
