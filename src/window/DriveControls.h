#pragma once

#include <array>

#include "vehicle/DriveInput.h"
#include "window/KeyBindings.h"

namespace fb {

/// The one place keys, pads and the on-screen controls turn into driving: held keys count fully,
/// a pad's stick and triggers and the on-screen wheel or tilt by how far they are pushed; on
/// each axis whichever asks more wins; none of them while the game hides its driving controls.
class DriveControls {
 public:
  /// A driving key went down or up.
  void key(WindowAction action, bool down);
  /// A pad's axes, each from -1 to 1 (triggers 0 to 1).
  void pad(float stickX, float rightTrigger, float leftTrigger);
  void padBrake(bool down) { padBrake_ = down; }
  /// What the on-screen controls ask this frame.
  void touch(const DriveInput& in) { touch_ = in; }
  /// Whether the game shows its driving controls this frame: while it hides them (the wash, a
  /// stop's countdown, a repair), nothing drives, as on the phone where they cannot be touched.
  /// Keys held meanwhile drive again once they are back.
  void shown(bool shown) { shown_ = shown; }
  /// Lets go of everything (the window lost the keyboard).
  void release();

  DriveInput intent() const;

 private:
  std::array<bool, kWindowActions> held_{};
  float stickX_ = 0.0f;
  float rightTrigger_ = 0.0f;
  float leftTrigger_ = 0.0f;
  bool padBrake_ = false;
  DriveInput touch_;
  bool shown_ = true;
};

}  // namespace fb
