#pragma once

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
};
inline constexpr std::size_t kWindowActions = 9;

/// Which keys do what, kept in the save store under `controls.key.ACTION` (`controls.key.door`)
/// as SDL's key names joined by commas ("Up,W"). A missing key takes the default binding; a key
/// name SDL does not know is an error line and the default too.
class KeyBindings {
 public:
  static KeyBindings defaults();
  static KeyBindings load(const PrefStore& prefs, Log& log);
  void save(PrefStore& prefs) const;

  std::optional<WindowAction> actionOf(SDL_Scancode key) const;
  const std::vector<SDL_Scancode>& keysOf(WindowAction action) const;
  void bind(WindowAction action, std::vector<SDL_Scancode> keys);

  /// `controls.key.throttle` and so on.
  static std::string prefKey(WindowAction action);

 private:
  std::array<std::vector<SDL_Scancode>, kWindowActions> keys_;
};

}  // namespace fb
