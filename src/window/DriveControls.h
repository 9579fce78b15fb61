#pragma once

#include <array>

#include "window/KeyBindings.h"

namespace fb {

/// What the driver asks of the bus: throttle and steer from -1 to 1 (a positive steer turns
/// right) and brake from 0 to 1, as the vehicle's input takes them.
struct DriveIntent {
  float throttle = 0.0f;
  float steer = 0.0f;
  float brake = 0.0f;
};

/// The one place keys and pads turn into driving: held keys count fully, a pad's stick and
/// triggers by how far they are pushed; whichever asks more wins.
class DriveControls {
 public:
  /// A driving key went down or up.
  void key(WindowAction action, bool down);
  /// A pad's axes, each from -1 to 1 (triggers 0 to 1).
  void pad(float stickX, float rightTrigger, float leftTrigger);
  void padBrake(bool down) { padBrake_ = down; }
  /// Lets go of everything (the window lost the keyboard).
  void release();

  DriveIntent intent() const;

 private:
  std::array<bool, kWindowActions> held_{};
  float stickX_ = 0.0f;
  float rightTrigger_ = 0.0f;
  float leftTrigger_ = 0.0f;
  bool padBrake_ = false;
};

}  // namespace fb
