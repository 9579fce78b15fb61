#pragma once

namespace fb {

class GameObject;

/// A player's click on an object, as the runner's `click` line and the autopilot make it: every
/// component of the object hears it, so its button presses and its click sound plays.
class PlayerClick {
 public:
  /// Why the object's button did not react (it is inactive, not interactable, or a canvas
  /// group above it lets clicks through), or nullptr when it did. Asked before the click, which
  /// may close the button's own panel.
  static const char* click(GameObject& object);
  /// Whether a click would reach the object's button now.
  static bool reaches(const GameObject& object);
};

}  // namespace fb
