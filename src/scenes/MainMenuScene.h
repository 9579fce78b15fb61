#pragma once

namespace fb {

class BusCatalog;
struct PlayerTexts;
class World;

/// Builds the main menu: the panel stack (root, mode select, level grid, settings, the garage
/// named "Inventory", the exit dialog, the free-cash offers, the not-enough-coins pop-up and the
/// fake loading overlay, at the indices the menu logic uses), the coin text, the ten-ad unlock,
/// the loading screen and the menu's sounds. The settings open a controls panel
/// (`ControlsSection`): one button per key binding, named this prefix and the binding's store
/// name (`Rebind.door` for `controls.key.door`), which the window captions and rebinds.
class MainMenuScene {
 public:
  static constexpr const char* kRebindPrefix = "Rebind.";
  /// What the names of the settings' display buttons start with (`Display.size`).
  static constexpr const char* kDisplayPrefix = "Display.";
  static void build(World& world, const BusCatalog& buses, const PlayerTexts& texts);
};

}  // namespace fb
