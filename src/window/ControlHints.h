#pragma once

#include <array>
#include <optional>
#include <string>

#include "window/KeyBindings.h"

namespace fb {

/// What each on-screen control says of its keys and pad buttons, from the key bindings: the
/// accelerator "Up/W  RT", the door "E  A". The pad's sticks and triggers drive as well as its
/// bound buttons (the right trigger accelerates, the left reverses, the left stick steers).
/// Worked out again only when the bindings change.
class ControlHints {
 public:
  /// One on-screen control: an action, or the wheel, which steers both ways.
  enum class Control { Accelerate, Brake, SteerLeft, SteerRight, Wheel, Door };
  static constexpr std::size_t kControls = 6;

  const std::string& of(Control control, const KeyBindings& keys);
  /// A pad button's short name: "A", "LB", "Start".
  static const char* padName(SDL_GameControllerButton button);

 private:
  void update(const KeyBindings& keys);

  std::optional<KeyBindings> seen_;
  std::array<std::string, kControls> hints_;
};

}  // namespace fb
