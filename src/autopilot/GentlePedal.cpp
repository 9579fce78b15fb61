#include "autopilot/GentlePedal.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// The gain is smoothed over this long (s): one step's shake is not a pull.
constexpr float kSmoothing = 0.15f;
// How fast the ceiling moves per m/s² off the aim, per second.
constexpr float kRate = 0.8f;
// Below this speed (m/s) the bus is standing: the next start begins gently again.
constexpr float kStanding = 0.2f;
// Calls further apart than this (s) are a new drive, not one pull.
constexpr float kGap = 0.5f;
}  // namespace

// Calls far apart (the bus held at a stop, or under a panel, between them) start a new pull.
float GentlePedal::ease(float wanted, float speed, double now) {
  auto seconds = static_cast<float>(now - last_);
  bool fresh = last_ < 0.0 || seconds > kGap;
  float gain = fresh || seconds <= 0.0f ? 0.0f : (std::abs(speed) - std::abs(lastSpeed_)) / seconds;
  last_ = now;
  lastSpeed_ = speed;
  if (fresh) gain_ = 0.0f;
  if (std::abs(speed) < kStanding && (fresh || wanted <= 0.0f)) ceiling_ = kFromStanding;
  if (fresh || seconds <= 0.0f) return wanted > 0.0f ? std::min(wanted, ceiling_) : wanted;
  gain_ += (gain - gain_) * std::min(1.0f, seconds / kSmoothing);
  if (wanted <= 0.0f) return wanted;
  // Slowing (a crash, the brakes) is no reason to give more pedal than not gaining at all.
  ceiling_ =
      std::clamp(ceiling_ + (kGain - std::max(gain_, 0.0f)) * kRate * seconds, kLowest, 1.0f);
  return std::min(wanted, ceiling_);
}

}  // namespace fb
