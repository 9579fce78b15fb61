#include "vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

DriveCommand Drivetrain::command(const DriveInput& in, float speed, float steerAngle,
                                 const VehicleTuning& tuning, float mass, bool engineRunning,
                                 Powertrain& powertrain, float dt) {
  DriveCommand out;
  const float throttle = engineRunning ? in.throttle : 0.0f;
  float braking = in.brake;
  float demand = 0.0f;
  if (throttle > 0.0f && speed > -kStoppedSpeed) {
    demand = throttle;
  } else if (throttle < 0.0f && speed < kStoppedSpeed) {
    demand = throttle;
  } else {
    // Throttle against the way the bus rolls: the brake pedal until it stops.
    braking = std::max(braking, std::abs(throttle));
  }
  // Braking, or the rear wheels locked, the engine does not pull.
  if (braking > 0.0f || in.handbrake > 0.0f) demand = 0.0f;
  const bool stopped = std::abs(speed) < kStoppedSpeed;
  out.engineForce = powertrain.pull(demand, speed, stopped, engineRunning, tuning, dt);
  out.brakeForce = braking * tuning.brakeForce;
  out.braking = braking > 0.0f;
  out.handbrake = in.handbrake;
  if (out.engineForce == 0.0f) out.brakeForce = std::max(out.brakeForce, kCoastDeceleration * mass);
  out.steerAngle = steering(in.steer, speed, steerAngle, tuning, dt);
  return out;
}

float Drivetrain::steerLimit(float speed, float wheelBase, float lockRadians) {
  const float v2 = speed * speed;
  if (v2 <= 0.0f) return lockRadians;
  return std::min(lockRadians, std::atan(wheelBase * kTurnAcceleration / v2));
}

float Drivetrain::steering(float steer, float speed, float steerAngle, const VehicleTuning& tuning,
                           float dt) {
  const float lock = tuning.maxSteerAngle * kPi / 180.0f;
  const float wanted = steer * steerLimit(speed, tuning.wheelBase, lock);
  // A heavy bus's wheel is turned more slowly the faster it goes.
  const float time = tuning.steerTime * (1.0f + std::abs(speed) / kSteerSlowing);
  const float most = lock / time * dt;
  return steerAngle + std::clamp(wanted - steerAngle, -most, most);
}

}  // namespace fb
