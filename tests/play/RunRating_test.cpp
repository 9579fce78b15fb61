/*
 * Checks how the time, the par, the harsh moments and the crashes of a finished run turn into
 * three yes-or-no measures and a number of stars, using a table of runs.
 */
#include "play/RunRating.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

// Each measure met is a star, finishing at least one: three stars ask for all three.
TEST(RunRating, AStarForEachMeasureMetAndOneForFinishing) {
  struct Case {
    const char* what;
    // Filled in the order time, par, harsh moments, crashes. A par of 0 means no time limit.
    RunMeasures run;
    bool onTime, smooth, noCrashes;
    // The star for finishing is a minimum, not an extra: one measure met gives 1 star, and so does
    // none.
    int stars;
  };
  const Case cases[] = {
      {"all met", {80.0, 90.0, 0, 0}, true, true, true, 3},
      {"right on par", {90.0, 90.0, 0, 0}, true, true, true, 3},
      {"no par asks no time", {900.0, 0.0, 0, 0}, true, true, true, 3},
      {"late", {90.5, 90.0, 0, 0}, false, true, true, 2},
      {"one harsh moment", {80.0, 90.0, 1, 0}, true, false, true, 2},
      {"one crash", {80.0, 90.0, 0, 1}, true, true, false, 2},
      {"late and rough", {120.0, 90.0, 3, 0}, false, false, true, 1},
      {"none met still finished", {120.0, 90.0, 3, 2}, false, false, false, 1},
  };
  for (const Case& c : cases) {
    RunRating r = RunRating::of(c.run);
    EXPECT_EQ(r.onTime, c.onTime) << c.what;
    EXPECT_EQ(r.smooth, c.smooth) << c.what;
    EXPECT_EQ(r.noCrashes, c.noCrashes) << c.what;
    EXPECT_EQ(r.stars, c.stars) << c.what;
  }
}

}  // namespace
}  // namespace fb
