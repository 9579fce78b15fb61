/*
 * Adds up the measures met and clamps the sum, so a late, harsh run with crashes still gets 1
 * star.
 */
#include "play/RunRating.h"

#include <algorithm>

namespace fb {

RunRating RunRating::of(const RunMeasures& run) {
  RunRating rating;
  rating.onTime = run.par <= 0.0 || run.seconds <= run.par;
  rating.smooth = run.harshEvents == 0;
  rating.noCrashes = run.crashes == 0;
  int met = int(rating.onTime) + int(rating.smooth) + int(rating.noCrashes);
  rating.stars = std::clamp(met, 1, kMostStars);
  return rating;
}

}  // namespace fb
