#include "audio/EngineTone.h"

#include <algorithm>
#include <cmath>

#include "audio/DriveSoundState.h"

namespace fb {

namespace {
// The speed at which a bus that reports no revs is heard at the top of its range.
constexpr float kFallbackTopSpeed = 22.0f;
// ...and how far its revs rise with the throttle alone, as an automatic's do pulling away.
constexpr float kFallbackThrottleRevs = 0.25f;
// Pitch grows as this power of the revs' ratio to idle.
constexpr float kPitchCurve = 0.6f;
constexpr float kIdleVolume = 0.35f;
constexpr float kRevsVolume = 0.3f;
constexpr float kLoadVolume = 0.35f;

bool reportsRevs(const DriveSoundState& s) {
  return s.rpm > 0.0f && s.idleRpm > 0.0f && s.maxRpm > s.idleRpm;
}
}  // namespace

float EngineTone::revs(const DriveSoundState& s) {
  if (!reportsRevs(s)) {
    return std::clamp(s.speed / kFallbackTopSpeed + kFallbackThrottleRevs * s.throttle, 0.0f, 1.0f);
  }
  return std::clamp((s.rpm - s.idleRpm) / (s.maxRpm - s.idleRpm), 0.0f, 1.0f);
}

EngineTone EngineTone::of(const DriveSoundState& s) {
  const float r = revs(s);
  const float range = s.idleRpm > 0.0f ? std::max(s.maxRpm / s.idleRpm, 1.0f) : 1.0f;
  const float ratio =
      reportsRevs(s) ? std::max(s.rpm, s.idleRpm) / s.idleRpm : 1.0f + r * (range - 1.0f);
  const float load = std::clamp(reportsRevs(s) ? s.load : s.throttle, 0.0f, 1.0f);
  return {std::pow(ratio, kPitchCurve), kIdleVolume + kRevsVolume * r + kLoadVolume * load};
}

}  // namespace fb
