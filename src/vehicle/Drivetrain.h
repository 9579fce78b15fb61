#pragma once

#include "vehicle/DriveCommand.h"
#include "vehicle/DriveInput.h"
#include "vehicle/VehicleTuning.h"

namespace fb {

/// Turns the driver's controls into what the wheels do, as a bus's automatic gearbox, brakes and
/// steering would: forward throttle drives; reverse throttle brakes while the bus rolls forward
/// and, once it has (nearly) stopped, backs it up; the brake brakes; with neither, engine braking
/// and rolling resistance slow it to a stop and hold it there. The engine pulls less as the top
/// speed nears and not at all past it, and the steering turns less the faster the bus goes, so
/// a full turn at speed stays within the tyres' grip.
class Drivetrain {
 public:
  /// Below this forward speed (m/s) a reverse throttle backs up instead of braking.
  static constexpr float kStoppedSpeed = 0.5f;
  /// Sideways acceleration (m/s2) a full turn is held to at speed.
  static constexpr float kTurnAcceleration = 5.0f;
  /// Deceleration (m/s2) of a bus left to roll.
  static constexpr float kCoastDeceleration = 0.35f;
  /// Seconds the steering takes from straight ahead to full lock.
  static constexpr float kSteerTime = 0.4f;

  /// `speed` is the forward speed in m/s (negative backing up), `mass` in kg, `steerAngle` the
  /// front wheels' angle last step, `dt` the step in seconds.
  static DriveCommand command(const DriveInput& input, float speed, float steerAngle,
                              const VehicleTuning& tuning, float mass, bool engineRunning,
                              float dt);

 private:
  static float pull(float throttle, float speed, float topSpeed, float engineForce);
  static float steering(float steer, float speed, float steerAngle, const VehicleTuning& tuning,
                        float dt);
};

}  // namespace fb
