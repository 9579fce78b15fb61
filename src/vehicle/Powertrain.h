#pragma once

#include <vector>

#include "vehicle/EngineState.h"
#include "vehicle/Gearbox.h"
#include "vehicle/VehicleTuning.h"

namespace fb {

/// A bus's engine through its automatic gearbox to the driven wheels. The engine turns with the
/// wheels in gear, but never below what its torque converter lets it reach pulling away (idle
/// with no throttle, up to where its torque peaks at full throttle); its torque follows the
/// tuning's curve at that speed, multiplied by the gear (reverse has first's ratio and pulls
/// less), and the governor fades it near the top speed. Each step it fills the `EngineState` that
/// the bus's sound and dials read.
class Powertrain {
 public:
  /// A bus backs up gently: reverse pulls this share of what first gear does.
  static constexpr float kReverseShare = 0.4f;

  /// The pull at the driven wheels (N, negative backing up). `demand` is the throttle from 0 to
  /// 1 forward, negative backing up, 0 coasting or braking; `speed` the forward speed in m/s.
  float pull(float demand, float speed, bool stopped, bool running, const VehicleTuning& tuning,
             float dt);

  const EngineState& state() const { return state_; }

  /// The curve's share of the peak torque at `rpm`: straight between points, the first's below
  /// them and none past the last.
  static float torqueShare(const std::vector<TorquePoint>& curve, float rpm);
  /// Where the torque first reaches its peak.
  static float peakRpm(const std::vector<TorquePoint>& curve);

 private:
  float engineSpeed(float coupled, float throttle, bool running, const VehicleTuning& tuning) const;
  float force(float throttle, float speed, float coupled, const VehicleTuning& tuning) const;

  Gearbox gearbox_;
  EngineState state_;
};

}  // namespace fb
