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
/// takes the default binding; a name SDL does not know is an error line and the default too. An
/// empty list is no key at all (an action whose keys were all moved to others).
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

  /// The most keys, and the most pad buttons, an action keeps.
  static constexpr std::size_t kMostPerAction = 2;
  /// Adds `key` to what does `action`, as its newer key (past the most, the oldest goes). The
  /// action that had it loses it, and is returned: it may be left with none.
  std::optional<WindowAction> rebind(WindowAction action, SDL_Scancode key);
  /// The same for a pad button.
  std::optional<WindowAction> rebindPad(WindowAction action, SDL_GameControllerButton button);
  /// Every action back to its default keys and buttons.
  void reset() { *this = defaults(); }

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
