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
/// the action is and what presses it. A click on one listens: the next key or pad button is
/// added to that action (an action keeps two; a third replaces the older), kept in the save
/// store; Escape, or a click elsewhere, stops listening and changes nothing. A key taken from
/// another action is said for a few seconds on the section's notice text (`Rebind.notice`); the
/// `Rebind.reset` button puts every action back to its defaults.
class KeyRebinder {
 public:
  /// How long the notice of a moved key stays, in seconds.
  static constexpr double kNoticeSeconds = 4.0;

  explicit KeyRebinder(const std::string& prefix);

  /// Writes every rebind button's caption from `keys`, and the notice while it lasts (`now` in
  /// seconds of the wall clock).
  void caption(World& world, const KeyBindings& keys, double now) const;
  /// The pointer clicked `button`: listens if it is a rebind button, else stops listening. True
  /// when it was the reset button, which put `keys` back to the defaults.
  bool clicked(const GameObject& button, KeyBindings& keys);
  void cancel() { listening_.reset(); }
  bool listening() const { return listening_.has_value(); }

  /// A key went down while listening: true when it was taken (bound, or Escape's cancel).
  bool key(SDL_Scancode key, KeyBindings& keys, double now);
  /// A pad button went down while listening: true when it was bound.
  bool button(SDL_GameControllerButton button, KeyBindings& keys, double now);
  /// What the notice says now: empty when there is none.
  const std::string& notice(double now) const;

  /// What a player reads for an action: `Door`, `Steer left`.
  static std::string label(WindowAction action);
  /// `Door: E / pad a`.
  static std::string describe(WindowAction action, const KeyBindings& keys);

 private:
  void moved(const std::string& what, std::optional<WindowAction> from, WindowAction to,
             double now);

  std::string prefix_;
  std::string reset_;
  std::string notice_;
  std::optional<WindowAction> listening_;
  std::string said_;
  double saidUntil_ = 0.0;
};

}  // namespace fb
