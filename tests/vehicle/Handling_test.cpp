// How the buses drive on flat ground, measured as the handling bench measures them: the garage's
// quickest bus well ahead of its slowest, a heavier bus on the same brakes stopping later, the
// steering turning less at speed, less grip sliding wide, and the body pitching and leaning on
// its springs without tipping.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/BusCatalog.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "vehicle/HandlingTrial.h"

namespace fb::test {
namespace {

TEST(Handling, TheGaragesQuickestBusIsAThirdQuickerToFiftyThanItsSlowest) {
  Log log;
  const std::vector<BusSpec> buses =
      BusCatalog::load(GameContent::defaultDir() / "buses.json", log).buses();
  ASSERT_GE(buses.size(), 2u);
  float quickest = 1e9f;
  float slowest = 0.0f;
  for (const BusSpec& spec : buses) {
    const TrialBus bus{spec.vehicle, spec.mass, spec.size};
    const float seconds = secondsTo(bus, 50.0f);
    EXPECT_LT(seconds, 20.0f) << spec.name;
    EXPECT_LT(secondsTo(bus, 30.0f), 0.5f * seconds) << spec.name << ": quicker off the line";
    EXPECT_GT(topSpeed(bus), 0.97f * spec.vehicle.topSpeed) << spec.name;
    quickest = std::min(quickest, seconds);
    slowest = std::max(slowest, seconds);
  }
  EXPECT_LE(quickest, 0.7f * slowest) << quickest << " s and " << slowest << " s";
}

TEST(Handling, AHeavierBusOnTheSameBrakesNeedsLongerToStop) {
  TrialBus light;
  light.mass = 9000.0f;
  TrialBus heavy = light;
  heavy.mass = 13000.0f;
  const float near = brakingFromFifty(light).distance;
  const float far = brakingFromFifty(heavy).distance;
  EXPECT_GT(near, 10.0f);
  EXPECT_GT(far, 1.2f * near) << near << " m and " << far << " m";
}

TEST(Handling, AtSpeedFullLockTurnsLessAndOnLessGripItSlidesWide) {
  const TrialBus bus;
  const float slow = turningAt(bus, 10.0f).diameter;
  const float fast = turningAt(bus, 40.0f).diameter;
  EXPECT_GT(slow, 12.0f);
  EXPECT_LT(slow, 30.0f) << "a bus's turning circle";
  EXPECT_GT(fast, 1.5f * slow);
  TrialBus snowy = bus;
  snowy.tuning.frictionSlip *= 0.3f;
  EXPECT_GT(turningAt(snowy, 40.0f).diameter, 1.1f * fast);
}

TEST(Handling, TheBodyPitchesBrakingAndLeansTurningAsItsTuningSaysWithoutTipping) {
  TrialBus stiff;
  TrialBus soft = stiff;
  soft.tuning.pitchInfluence = 5.0f;
  soft.tuning.rollInfluence = 0.45f;
  soft.tuning.suspensionStiffness = 15.0f;
  const float pitched = brakingFromFifty(soft).pitch;
  EXPECT_GT(pitched, 2.0f * brakingFromFifty(stiff).pitch);
  EXPECT_GT(pitched, 1.0f) << "degrees, nose down";
  EXPECT_LT(pitched, 4.0f);
  // The most pitch a tuning may ask for still keeps a 12.5 m bus's ends, 0.45 m up, off the
  // road (they touch at 4.1 degrees): a hard stop is no crash.
  TrialBus softest = soft;
  softest.tuning.pitchInfluence = 8.0f;
  EXPECT_LT(brakingFromFifty(softest).pitch, 3.0f);
  const float leaned = turningAt(soft, 40.0f).roll;
  EXPECT_GT(leaned, 2.0f * turningAt(stiff, 40.0f).roll);
  EXPECT_GT(leaned, 1.0f) << "degrees";
  EXPECT_LT(leaned, 5.0f);
}

}  // namespace
}  // namespace fb::test
