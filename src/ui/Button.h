#pragma once

#include "engine/Component.h"
#include "engine/Listener.h"

namespace fb {

/// A UI button. A press reaches its listeners only while the button is active, interactable and
/// not inside a canvas group that is not interactable.
class Button : public Behaviour<Button> {
 public:
  static ClassInfo describe() { return ClassInfo("Button"); }

  bool interactable = true;
  Listeners<> onClick;

  /// Whether a player's press would reach the listeners now.
  bool pressable() const;
  /// A player's press; false (and nothing happens) when not pressable.
  bool press();
  void onPointerClick() override { press(); }
};

/// A player's click on an object: every component of it hears it (the button presses, a click
/// sound plays), unless the object is inactive or a canvas group above it lets touches through.
/// Returns whether the click reached the object.
bool clickObject(GameObject& object);

}  // namespace fb
