#pragma once

#include <array>
#include <optional>
#include <string>

#include "window/DisplaySettings.h"

namespace fb {

class GameObject;
class World;

/// The settings screen's display section, worked from the window: the scene gives one button
/// per setting, named the prefix and the setting (`Display.size`, `Display.fullscreen`,
/// `Display.vsync`, `Display.frameCap`); each says what it is set to, and a click steps it on
/// to the next choice.
class DisplayMenu {
 public:
  static constexpr std::array<const char*, 4> kSettings{"size", "fullscreen", "vsync", "frameCap"};

  explicit DisplayMenu(const std::string& prefix);

  /// Writes every display button's caption from `now`.
  void caption(World& world, const DisplaySettings& now) const;
  /// The settings after a click on `button`: `now` stepped on, or nothing when it is not a
  /// display button.
  std::optional<DisplaySettings> clicked(const GameObject& button,
                                         const DisplaySettings& now) const;

  /// `Window: 1280 x 720`, `Full screen: On`...
  static std::string describe(std::size_t setting, const DisplaySettings& now);

 private:
  static DisplaySettings stepped(std::size_t setting, DisplaySettings now);

  /// Made once: a name looked up every frame is not built every frame.
  std::array<std::string, kSettings.size()> names_;
};

}  // namespace fb
