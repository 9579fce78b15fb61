#pragma once

#include "vehicle/VehicleTuning.h"

namespace fb {

/// A bus's automatic gearbox: first gear to pull away, up a gear once the engine passes its
/// shift-up speed under throttle, down once it falls below its shift-down speed (never into a
/// gear that would shift straight back up), reverse while the driver backs up and neutral at a
/// standstill with no pedal. Each shift between forward gears takes the tuning's shift time,
/// during which the engine does not pull.
class Gearbox {
 public:
  /// `wheelRpm` is the driven wheels' turns a minute (negative rolling backwards); `demand` the
  /// throttle the drivetrain passes on (0 to 1 forward, negative backing up); `stopped` whether
  /// the vehicle stands (nearly) still.
  void update(float wheelRpm, float demand, bool stopped, const VehicleTuning& tuning, float dt);

  /// 1 and up forward, -1 reverse, 0 neutral.
  int gear() const { return gear_; }
  bool shifting() const { return shiftLeft_ > 0.0f; }
  /// Shifts between forward gears since the gearbox was made.
  int shifts() const { return shifts_; }
  /// Engine turns per wheel turn in the current gear, final drive included (0 in neutral).
  float ratio(const VehicleTuning& tuning) const;

 private:
  void shift(float wheelRpm, float demand, const VehicleTuning& tuning);
  void startShift(int gear, const VehicleTuning& tuning);

  int gear_ = 0;
  float shiftLeft_ = 0.0f;
  int shifts_ = 0;
};

}  // namespace fb
