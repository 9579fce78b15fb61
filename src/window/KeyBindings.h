#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fb {

class Log;
class PrefStore;

/// What a key does in the window.
enum class WindowAction {
  Throttle,
  Reverse,
  SteerLeft,
  SteerRight,
  Brake,
  Door,
  Back,
  Screenshot,
  Fullscreen,
  Handbrake,
  Camera,
  Headlights,
  IndicatorLeft,
  IndicatorRight,
  Horn,
};
inline constexpr std::size_t kWindowActions = 15;

/// Which keys and pad buttons do what, kept in the save store under `controls.key.ACTION`
/// (`controls.key.door`) as SDL's key names joined by commas ("Up,W"), and under
/// `controls.pad.ACTION` as SDL's pad button names ("b,start"; empty for none). A missing key
/// takes the default binding; a name SDL does not know is an error line and the default too.
class KeyBindings {
 public:
  static KeyBindings defaults();
  static KeyBindings load(const PrefStore& prefs, Log& log);
  void save(PrefStore& prefs) const;

  std::optional<WindowAction> actionOf(SDL_Scancode key) const;
  std::optional<WindowAction> actionOf(SDL_GameControllerButton button) const;
  const std::vector<SDL_Scancode>& keysOf(WindowAction action) const;
  const std::vector<SDL_GameControllerButton>& buttonsOf(WindowAction action) const;
  void bind(WindowAction action, std::vector<SDL_Scancode> keys);
  void bindPad(WindowAction action, std::vector<SDL_GameControllerButton> buttons);

  /// `key` does `action` alone from now on. An action that loses its only key to it takes the
  /// keys `action` had: the two swap, so no action is left without a key.
  void rebind(WindowAction action, SDL_Scancode key);
  /// `button` does `action` alone from now on; another action loses it.
  void rebindPad(WindowAction action, SDL_GameControllerButton button);

  /// The action's name in the store: `throttle`, `steerLeft`, `door`.
  static std::string nameOf(WindowAction action);
  /// `controls.key.throttle` and so on.
  static std::string prefKey(WindowAction action);
  /// `controls.pad.throttle` and so on.
  static std::string padPrefKey(WindowAction action);

  bool operator==(const KeyBindings& other) const = default;

 private:
  std::array<std::vector<SDL_Scancode>, kWindowActions> keys_;
  std::array<std::vector<SDL_GameControllerButton>, kWindowActions> buttons_;
};

}  // namespace fb
