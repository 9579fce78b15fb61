#pragma once

namespace fb {

class BusCatalog;
class World;

/// Builds the main menu: the panel stack (root, mode select, level grid, settings, the garage
/// named "Inventory", the exit dialog, the free-cash offers, the not-enough-coins pop-up and the
/// fake loading overlay, at the indices the menu logic uses), the coin text, the ten-ad unlock,
/// the loading screen and the menu's sounds.
class MainMenuScene {
 public:
  static void build(World& world, const BusCatalog& buses);
};

}  // namespace fb
