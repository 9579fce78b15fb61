#pragma once

namespace fb {

/// Pulls away as a careful driver does: watches how fast the bus gains speed and holds the
/// throttle's ceiling down while it gains faster than a standing passenger keeps their feet,
/// letting it back up as the pull eases. A bus at speed, or climbing, gains slowly and so keeps
/// its full pedal; only the hard pull of a low gear at a start is eased.
class GentlePedal {
 public:
  /// The gain (m/s²) the ceiling steers towards, well inside the ride's hard-start limit.
  static constexpr float kGain = 1.6f;
  /// The lowest ceiling: enough to move any bus off a slope.
  static constexpr float kLowest = 0.3f;
  /// The ceiling from standing, before any gain has been felt.
  static constexpr float kFromStanding = 0.55f;

  /// The throttle to give for `wanted` at `speed` (m/s, forward) at game time `now` (s).
  /// Backing up and braking pass as they are.
  float ease(float wanted, float speed, double now);
  void reset() { *this = GentlePedal(); }

 private:
  float ceiling_ = kFromStanding;
  float gain_ = 0.0f;
  float lastSpeed_ = 0.0f;
  double last_ = -1.0;
};

}  // namespace fb
