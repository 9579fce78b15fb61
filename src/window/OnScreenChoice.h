#pragma once

#include <string>

#include "window/TouchControls.h"

namespace fb {

class GameObject;
class PrefStore;
class World;

/// Whether the on-screen driving controls are drawn over the road. On the desktop the keys and
/// pads drive, so they show only once the player picks a scheme in the settings (kept in the
/// store under `controls.onScreen`, 1 for shown, off by default) or presses the driving screen
/// with the mouse (for the rest of the run). The settings' button, named the prefix and
/// `onScreen`, steps Off, Arrows, Wheel, Tilt and Off again, setting the vehicle's scheme.
class OnScreenChoice {
 public:
  explicit OnScreenChoice(const std::string& prefix) : button_(prefix + "onScreen") {}

  bool shown(const PrefStore& prefs) const;
  /// The player pressed the driving screen with the mouse.
  void mouseUsed() { mouse_ = true; }

  void caption(World& world, const PrefStore& prefs, ControlScheme scheme) const;
  /// A click on `button`: true when it was the choice's, which stepped on.
  bool clicked(const GameObject& button, PrefStore& prefs, ControlScheme scheme);

  /// `On-screen controls: Wheel`.
  static std::string describe(bool shown, ControlScheme scheme);

 private:
  std::string button_;
  bool mouse_ = false;
};

}  // namespace fb
