#pragma once

namespace fb {

class GameObject;
class MainMenuManager;
class SceneKit;

/// The settings' controls: a "Controls..." button on the settings panel opens a panel of its
/// own on the menu's stack, which holds a button per action the window binds (named the rebind
/// prefix and the action's store name, `Rebind.door`), the on-screen controls' choice
/// (`Rebind.onScreen`), the reset to the default keys (`Rebind.reset`), the notice of a key
/// moved from another action (`Rebind.notice`) and a back button; the window captions and works
/// them. Where each goes is `data/ui/controls.json`'s.
class ControlsSection {
 public:
  static void build(SceneKit& kit, MainMenuManager& menu, GameObject& settings);
};

}  // namespace fb
