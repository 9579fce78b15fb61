#pragma once

namespace fb {

/// What a vehicle's wheels do for one physics step: the pull of the engine at the driven wheels
/// (negative in reverse), the braking force over all wheels, both in newtons, the front wheels'
/// angle in radians (positive to the right) and how hard the handbrake locks the rear pair (0 to
/// 1). `braking` says the driver brakes (the pedal, or throttle against the way the vehicle
/// rolls), as its brake lamps show: the hold of a vehicle left to roll is not braking.
struct DriveCommand {
  float engineForce = 0.0f;
  float brakeForce = 0.0f;
  float steerAngle = 0.0f;
  float handbrake = 0.0f;
  bool braking = false;
};

}  // namespace fb
