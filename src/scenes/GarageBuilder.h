#pragma once

#include "ui/Button.h"

namespace fb {

class BusCatalog;
class GameObject;
class InventoryController;
class SceneKit;

/// Builds the garage (the `Inventory` panel) over the main menu's depot (`MenuDepot`): the
/// buses on the turntable, and round it the browsed bus's name on top, its stats as labelled
/// bars bottom left, its price (or "Owned", or a lock) bottom centre, browsing at the sides and
/// buying and driving bottom right. Its places are the table at the top of its file.
class GarageBuilder {
 public:
  /// The ways out, for the menu to bind: back to the level grid, and on to drive.
  struct Exits {
    Button& back;
    Button& drive;
  };
  static Exits build(SceneKit& kit, GameObject& panel, InventoryController& garage,
                     const BusCatalog& buses);
};

}  // namespace fb
