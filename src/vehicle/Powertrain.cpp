/*
 * Turns demand and road speed into force at the driven wheels, one call of `pull` per step. The
 * gearbox is updated first, since its gear sets the engine speed coupled to the wheels.
 * `engineSpeed` then gives the target that the smoothed rpm moves towards, and `force` reads the
 * torque curve at that smoothed rpm, so the order of these steps matters.
 */
#include "vehicle/Powertrain.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr float kKmh = 1.0f / 3.6f;
constexpr float kTwoPi = 6.28318530718f;
// The governor fades the pull over the last twentieth of the top speed.
constexpr float kFadeBand = 0.05f;
// The engine's speed follows what it is asked within about this long (s): a shift is heard as a
// quick fall, not a jump.
constexpr float kRpmLag = 0.12f;
}  // namespace

float Powertrain::pull(float demand, float speed, bool stopped, bool running,
                       const VehicleTuning& tuning, float dt) {
  // At 10 m/s, wheels of 0.5 m radius turn about 191 times a minute.
  const float wheelRpm = speed / (kTwoPi * tuning.wheelRadius) * 60.0f;
  gearbox_.update(wheelRpm, running ? demand : 0.0f, stopped, tuning, dt);
  const float throttle = running ? std::abs(demand) : 0.0f;
  const float coupled = std::abs(wheelRpm) * gearbox_.ratio(tuning);
  const float wanted = engineSpeed(coupled, throttle, running, tuning);
  // The `min` keeps a step longer than the lag from overshooting the target.
  state_.rpm += (wanted - state_.rpm) * std::min(1.0f, dt / kRpmLag);

  const float pulled = throttle > 0.0f ? force(throttle, speed, coupled, tuning) : 0.0f;
  state_.idleRpm = tuning.idleRpm;
  state_.maxRpm = tuning.maxRpm;
  state_.gear = gearbox_.gear();
  state_.shifts = gearbox_.shifts();
  state_.load = pulled != 0.0f ? throttle : 0.0f;
  return gearbox_.gear() < 0 ? -pulled : pulled;
}

float Powertrain::engineSpeed(float coupled, float throttle, bool running,
                              const VehicleTuning& tuning) const {
  if (!running) return 0.0f;
  const float launch = std::max(tuning.idleRpm, peakRpm(tuning.torqueCurve));
  // With idle at 700 and peak torque at 1200, half throttle gives 950 rpm.
  const float slipping = tuning.idleRpm + throttle * (launch - tuning.idleRpm);
  const float turning = gearbox_.gear() == 0 ? slipping : std::max(coupled, slipping);
  return std::min(turning, tuning.maxRpm);
}

float Powertrain::force(float throttle, float speed, float coupled,
                        const VehicleTuning& tuning) const {
  if (gearbox_.gear() == 0 || gearbox_.shifting() || tuning.gearRatios.empty()) return 0.0f;
  if (coupled >= tuning.maxRpm) return 0.0f;  // governed
  const float top = (gearbox_.gear() > 0 ? tuning.topSpeed : tuning.reverseTopSpeed) * kKmh;
  // For a top speed of 20 m/s the band is 1 m/s wide, so 19.5 m/s leaves half the pull.
  const float fade = std::clamp((top - std::abs(speed)) / (kFadeBand * top), 0.0f, 1.0f);
  const float first = tuning.gearRatios.front() * tuning.finalDrive;
  // `engineForce` is the pull in first gear; a gear with half first's ratio pulls half as much.
  const float gearing = gearbox_.gear() < 0 ? kReverseShare : gearbox_.ratio(tuning) / first;
  return throttle * tuning.engineForce * torqueShare(tuning.torqueCurve, state_.rpm) * gearing *
         fade;
}

float Powertrain::torqueShare(const std::vector<TorquePoint>& curve, float rpm) {
  if (curve.empty()) return 1.0f;
  if (rpm <= curve.front().rpm) return curve.front().share;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const TorquePoint& a = curve[i - 1];
    const TorquePoint& b = curve[i];
    if (rpm <= b.rpm) return a.share + (b.share - a.share) * (rpm - a.rpm) / (b.rpm - a.rpm);
  }
  return 0.0f;
}

float Powertrain::peakRpm(const std::vector<TorquePoint>& curve) {
  float best = 0.0f;
  float at = 0.0f;
  for (const TorquePoint& p : curve) {
    // Strictly greater, so the first of equal peaks wins; an empty curve gives 0, and the launch
    // speed falls back to idle.
    if (p.share > best) {
      best = p.share;
      at = p.rpm;
    }
  }
  return at;
}

}  // namespace fb
