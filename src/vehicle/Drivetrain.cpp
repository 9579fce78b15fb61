#include "vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr float kKmh = 1.0f / 3.6f;
constexpr float kPi = 3.14159265358979f;
// The engine's pull fades over the last tenth of the top speed.
constexpr float kFadeBand = 0.1f;
}  // namespace

DriveCommand Drivetrain::command(const DriveInput& in, float speed, float steerAngle,
                                 const VehicleTuning& tuning, float mass, bool engineRunning,
                                 float dt) {
  DriveCommand out;
  const float throttle = engineRunning ? in.throttle : 0.0f;
  float braking = in.brake;
  if (throttle > 0.0f && speed > -kStoppedSpeed) {
    out.engineForce = pull(throttle, speed, tuning.topSpeed * kKmh, tuning.engineForce);
  } else if (throttle < 0.0f && speed < kStoppedSpeed) {
    out.engineForce = -pull(-throttle, -speed, tuning.reverseTopSpeed * kKmh, tuning.engineForce);
  } else {
    // Throttle against the way the bus rolls: the brake pedal until it stops.
    braking = std::max(braking, std::abs(throttle));
  }
  if (braking > 0.0f) out.engineForce = 0.0f;
  out.brakeForce = braking * tuning.brakeForce;
  out.braking = braking > 0.0f;
  if (out.engineForce == 0.0f) out.brakeForce = std::max(out.brakeForce, kCoastDeceleration * mass);
  out.steerAngle = steering(in.steer, speed, steerAngle, tuning, dt);
  return out;
}

float Drivetrain::pull(float throttle, float speed, float topSpeed, float engineForce) {
  float fade = std::clamp((topSpeed - speed) / (kFadeBand * topSpeed), 0.0f, 1.0f);
  return throttle * engineForce * fade;
}

float Drivetrain::steering(float steer, float speed, float steerAngle, const VehicleTuning& tuning,
                           float dt) {
  const float lock = tuning.maxSteerAngle * kPi / 180.0f;
  // The angle whose turn at this speed pulls kTurnAcceleration sideways.
  const float v2 = speed * speed;
  const float safe = v2 > 0.0f ? std::atan(tuning.wheelBase * kTurnAcceleration / v2) : lock;
  const float wanted = steer * std::min(lock, safe);
  const float most = lock / kSteerTime * dt;
  return steerAngle + std::clamp(wanted - steerAngle, -most, most);
}

}  // namespace fb
