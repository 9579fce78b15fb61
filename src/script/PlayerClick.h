#pragma once

#include <string>

namespace fb {

class GameObject;

/// A player's click on an object, as the runner's `click` line and the autopilot make it: every
/// component of the object hears it, so its button presses and its click sound plays.
class PlayerClick {
 public:
  /// Why the object's button did not react (it is inactive, not interactable, a canvas group
  /// above it lets clicks through, or what the screen shows over its middle takes the click),
  /// or empty when it did. Asked before the click, which may close the button's own panel.
  static std::string click(GameObject& object);
  /// Whether a click would reach the object's button now, were nothing drawn over it.
  static bool reaches(const GameObject& object);

 private:
  static std::string covered(const GameObject& object);
};

}  // namespace fb
