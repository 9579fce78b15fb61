// The window's frames in whole fixed steps: one a frame at 60 Hz however the display jitters,
// the game time of slower and faster frame rates kept, and a stall dropped rather than caught up.

#include "window/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"

namespace fb {
namespace {

TEST(FramePacer, ADisplaysJitterAt60HzRunsOneStepEveryFrame) {
  FramePacer pacer;
  for (int i = 0; i < 600; ++i) {
    const double jitter = 0.002 * std::sin(i * 1.7);
    EXPECT_EQ(pacer.steps(Engine::kFixedStep + jitter), 1) << i;
  }
}

TEST(FramePacer, OtherFrameRatesKeepTheGameTimeTheWallClockTook) {
  for (double rate : {144.0, 45.0, 30.0, 24.0}) {
    FramePacer pacer;
    int steps = 0;
    for (int i = 0; i < static_cast<int>(rate) * 10; ++i) {
      const int now = pacer.steps(1.0 / rate);
      EXPECT_LE(now, FramePacer::kMostSteps);
      steps += now;
    }
    EXPECT_NEAR(steps, 600, 1) << rate << " frames a second for ten seconds";
  }
}

TEST(FramePacer, AStallRunsTheMostStepsAndIsNotCaughtUpAfter) {
  FramePacer pacer;
  EXPECT_EQ(pacer.steps(0.5), FramePacer::kMostSteps);
  EXPECT_EQ(pacer.steps(Engine::kFixedStep), 1);
  EXPECT_EQ(pacer.steps(Engine::kFixedStep), 1);
  EXPECT_EQ(pacer.steps(-1.0), 0) << "a clock that stepped back gives no time";
}

}  // namespace
}  // namespace fb
