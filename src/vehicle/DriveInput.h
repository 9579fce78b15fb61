#pragma once

namespace fb {

/// What the driver asks of the vehicle this moment: throttle and steer from -1 to 1 (a negative
/// throttle brakes, then reverses; a positive steer turns right), brake and the handbrake (the
/// rear wheels locked) from 0 to 1.
struct DriveInput {
  float throttle = 0.0f;
  float steer = 0.0f;
  float brake = 0.0f;
  float handbrake = 0.0f;

  /// Each part in its range; anything that is not a number reads as 0.
  DriveInput clamped() const;
};

}  // namespace fb
