#pragma once

#include <array>

#include "vehicle/DriveInput.h"
#include "window/KeyBindings.h"

namespace fb {

/// The one place keys, pads and the on-screen controls turn into driving. A held key moves its
/// axis toward the end over a few tenths of a second and lets it back a little faster, so a
/// keyboard holds a gentle curve and a tap steers a little; a pad's stick and triggers and the
/// on-screen wheel or tilt count at once by how far they are pushed. On each axis whichever asks
/// more wins; none of them while the game hides its driving controls.
class DriveControls {
 public:
  /// How fast a held key moves an axis out from rest and back to it, in full travels a second.
  struct Ramp {
    float out;
    float back;
  };
  static constexpr Ramp kSteer{1.0f / 0.35f, 1.0f / 0.2f};
  static constexpr Ramp kThrottle{1.0f / 0.3f, 1.0f / 0.15f};
  static constexpr Ramp kBrake{1.0f / 0.2f, 1.0f / 0.1f};

  /// A driving key went down or up.
  void key(WindowAction action, bool down);
  /// A pad's axes, each from -1 to 1 (triggers 0 to 1).
  void pad(float stickX, float rightTrigger, float leftTrigger);
  void padBrake(bool down) { padBrake_ = down; }
  void padHandbrake(bool down) { padHandbrake_ = down; }
  /// What the on-screen controls ask this frame.
  void touch(const DriveInput& in) { touch_ = in; }
  /// Whether the game shows its driving controls this frame: while it hides them (the wash, a
  /// stop's countdown, a repair), nothing drives, as on the phone where they cannot be touched.
  /// Keys held meanwhile drive again once they are back, ramping up from rest.
  void shown(bool shown) { shown_ = shown; }
  /// Moves the keys' axes by a frame of `dt` seconds toward what the held keys ask.
  void advance(float dt);
  /// Lets go of everything (the window lost the keyboard).
  void release();

  DriveInput intent() const;

  /// `value` after `dt` seconds heading for `target` at `ramp`'s rates: out from zero at `out`,
  /// toward it (and across it) at `back`. Exact for any split of the time into frames.
  static float toward(float value, float target, float dt, Ramp ramp);

 private:
  float held(WindowAction action) const;

  std::array<bool, kWindowActions> held_{};
  DriveInput keys_;  // the ramped axes of the held keys
  float stickX_ = 0.0f;
  float rightTrigger_ = 0.0f;
  float leftTrigger_ = 0.0f;
  bool padBrake_ = false;
  bool padHandbrake_ = false;
  DriveInput touch_;
  bool shown_ = true;
};

}  // namespace fb
