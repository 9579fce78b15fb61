#pragma once

namespace fb {

/// What a finished run is rated on: its time against the level's par, the harsh moments the
/// passengers felt and the crashes.
struct RunMeasures {
  double seconds = 0.0;
  /// The level's par in seconds; 0 when the level asks for no time.
  double par = 0.0;
  int harshEvents = 0;
  int crashes = 0;
};

/// The stars of a finished run: each measure met earns a star, and finishing earns at least one,
/// so three stars ask for all three.
struct RunRating {
  static constexpr int kMostStars = 3;

  bool onTime = false;
  bool smooth = false;
  bool noCrashes = false;
  int stars = 1;

  static RunRating of(const RunMeasures& run);
};

}  // namespace fb
