#pragma once

namespace fb {

/// What a vehicle's wheels do for one physics step: the pull of the engine at the driven wheels
/// (negative in reverse), the braking force over all wheels, both in newtons, and the front
/// wheels' angle in radians (positive to the right).
struct DriveCommand {
  float engineForce = 0.0f;
  float brakeForce = 0.0f;
  float steerAngle = 0.0f;
};

}  // namespace fb
