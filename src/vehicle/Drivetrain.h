#pragma once

#include "vehicle/DriveCommand.h"
#include "vehicle/DriveInput.h"
#include "vehicle/Powertrain.h"
#include "vehicle/VehicleTuning.h"

namespace fb {

/// Turns the driver's controls into what the wheels do, as a bus's pedals, automatic gearbox,
/// brakes and steering would: forward throttle drives through the `Powertrain`; reverse throttle
/// brakes while the bus rolls forward and, once it has (nearly) stopped, backs it up; the brake
/// brakes; with neither, engine braking and rolling resistance slow it to a stop and hold it
/// there; the handbrake locks the rear wheels and takes the pull off them. The steering turns
/// less and more slowly the faster the bus goes, so a full turn at speed stays within the tyres'
/// grip.
class Drivetrain {
 public:
  /// Below this forward speed (m/s) a reverse throttle backs up instead of braking.
  static constexpr float kStoppedSpeed = 0.5f;
  /// Sideways acceleration (m/s2) a full turn is held to at speed.
  static constexpr float kTurnAcceleration = 5.0f;
  /// Deceleration (m/s2) of a bus left to roll.
  static constexpr float kCoastDeceleration = 0.35f;
  /// At this speed (m/s) the steering turns half as fast as at a standstill.
  static constexpr float kSteerSlowing = 8.0f;

  /// `speed` is the forward speed in m/s (negative backing up), `mass` in kg, `steerAngle` the
  /// front wheels' angle last step, `dt` the step in seconds; `powertrain` keeps the engine and
  /// gearbox from step to step.
  static DriveCommand command(const DriveInput& input, float speed, float steerAngle,
                              const VehicleTuning& tuning, float mass, bool engineRunning,
                              Powertrain& powertrain, float dt);
  /// The front wheels' largest angle (radians) at `speed`: the lock, or less where a tighter
  /// turn would pull more than kTurnAcceleration sideways.
  static float steerLimit(float speed, float wheelBase, float lockRadians);

 private:
  static float steering(float steer, float speed, float steerAngle, const VehicleTuning& tuning,
                        float dt);
};

}  // namespace fb
