#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <optional>
#include <string>

#include "window/KeyBindings.h"

namespace fb {

class GameObject;
class World;

/// The settings screen's controls section, worked from the window: the scene gives one button
/// per action, named the prefix and the action's store name (`Rebind.door`); each says what
/// the action is and what presses it. A click on one listens: the next key or pad button does
/// that action from then on, kept in the save store; Escape, or a click elsewhere, stops
/// listening and changes nothing.
class KeyRebinder {
 public:
  explicit KeyRebinder(std::string prefix) : prefix_(std::move(prefix)) {}

  /// Writes every rebind button's caption from `keys`.
  void caption(World& world, const KeyBindings& keys) const;
  /// The pointer clicked `button`: listens if it is a rebind button, else stops listening.
  void clicked(const GameObject& button);
  void cancel() { listening_.reset(); }
  bool listening() const { return listening_.has_value(); }

  /// A key went down while listening: true when it was taken (bound, or Escape's cancel).
  bool key(SDL_Scancode key, KeyBindings& keys);
  /// A pad button went down while listening: true when it was bound.
  bool button(SDL_GameControllerButton button, KeyBindings& keys);

  /// What a player reads for an action: `Door`, `Steer left`.
  static std::string label(WindowAction action);
  /// `Door: E / pad a`.
  static std::string describe(WindowAction action, const KeyBindings& keys);

 private:
  std::string prefix_;
  std::optional<WindowAction> listening_;
};

}  // namespace fb
