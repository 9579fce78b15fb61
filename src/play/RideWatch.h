#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "play/RunRating.h"
#include "ui/Text.h"
#include "vehicle/ComfortMeter.h"

namespace fb {

/// Watches the level's drive for its rating: the seconds played, the harsh moments and the
/// crashes, each physics step while the level is in play; at the win it rates the run, keeps the
/// level's best stars and writes the stars and each measure's figure on the complete panel. A
/// crash while the bus stood still (a car running into it at a stop) is no crash of the
/// driver's: the game counts it, the rating does not.
class RideWatch : public Behaviour<RideWatch> {
 public:
  static ClassInfo describe() { return ClassInfo("RideWatch"); }
  /// The running level's watch.
  static RideWatch* Instance();

  /// Below this speed (m/s) the bus stands still.
  static constexpr float kStanding = 0.5f;

  ComfortLimits limits;
  Ref<Text> StarsText;
  Ref<Text> TimeFigure;
  Ref<Text> ComfortFigure;
  /// The crash count the level writes, told which crashes were not the driver's.
  Ref<Text> CrashFigure;
  /// Beside each measure: its star when met, nothing when missed.
  Ref<Text> TimeStar;
  Ref<Text> ComfortStar;
  Ref<Text> CrashStar;

  /// Rates the finished run against `par` seconds (0: none) with the level's `crashes`.
  RunRating finish(double par, int crashes);
  /// The rating of the finished run; 0 stars before the win.
  int stars() const { return rated_ ? rating_.stars : 0; }

  void onCreate() override;
  void onFirstFrame() override;
  void onFixedStep() override;

 private:
  void write(const RunMeasures& run) const;

  ComfortMeter meter_;
  double seconds_ = 0.0;
  int crashesSeen_ = 0;
  int standingHits_ = 0;
  float lastSpeed_ = 0.0f;
  RunRating rating_;
  bool rated_ = false;
};

}  // namespace fb
