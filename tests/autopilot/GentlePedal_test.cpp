// The autopilot's pedal: pulling away inside the ride's hard-start limit, full pedal where the
// bus gains slowly, and backing up and braking left alone.

#include "autopilot/GentlePedal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A bus whose low gear pulls `lowGear` m/s² per unit of throttle up to 8 m/s, and
// `highGear` above it: the peak of a full-throttle start is the low gear's.
struct PullingBus {
  float lowGear = 3.0f;
  float highGear = 1.0f;
  float speed = 0.0f;
  double now = 0.0;
  float mostGain = 0.0f;  // smoothed over 0.3 s, as the ride is rated
  float smoothed = 0.0f;
  float lastThrottle = 0.0f;

  void drive(GentlePedal& pedal, float wanted, double seconds) {
    for (double end = now + seconds; now < end; now += kStep) {
      lastThrottle = pedal.ease(wanted, speed, now);
      float gain = std::max(0.0f, lastThrottle) * (speed < 8.0f ? lowGear : highGear);
      speed += gain * static_cast<float>(kStep);
      smoothed += (gain - smoothed) * static_cast<float>(kStep / 0.3);
      mostGain = std::max(mostGain, smoothed);
    }
  }
};

TEST(GentlePedal, AFullThrottleStartStaysInsideTheHardStartLimitYetGetsGoing) {
  struct Case {
    float lowGear;
  };
  for (Case c : {Case{2.6f}, Case{3.5f}, Case{5.0f}}) {
    GentlePedal pedal;
    PullingBus bus{c.lowGear};
    bus.drive(pedal, 1.0f, 8.0);
    EXPECT_LT(bus.mostGain, 2.5f) << c.lowGear;
    EXPECT_GT(bus.speed, 8.0f) << "the start is eased, not held back: " << c.lowGear;
  }
}

TEST(GentlePedal, AtSpeedOrClimbingTheBusKeepsItsWholePedal) {
  GentlePedal pedal;
  PullingBus weak{0.8f, 0.8f};
  weak.drive(pedal, 1.0f, 5.0);
  EXPECT_FLOAT_EQ(weak.lastThrottle, 1.0f);
}

TEST(GentlePedal, BackingUpAndBrakingPassAndAStandstillStartsGentlyAgain) {
  GentlePedal pedal;
  PullingBus bus;
  bus.drive(pedal, 1.0f, 10.0);
  ASSERT_FLOAT_EQ(bus.lastThrottle, 1.0f);
  EXPECT_FLOAT_EQ(pedal.ease(-0.6f, -1.0f, bus.now), -0.6f);
  EXPECT_FLOAT_EQ(pedal.ease(0.0f, 0.0f, bus.now + kStep), 0.0f);
  EXPECT_LT(pedal.ease(1.0f, 0.0f, bus.now + 2 * kStep), GentlePedal::kFromStanding + 0.05f);
  // Held at a stop meanwhile, the next call comes seconds later: a fresh, gentle start.
  GentlePedal held;
  PullingBus stopped;
  stopped.drive(held, 1.0f, 10.0);
  EXPECT_LE(held.ease(1.0f, 0.0f, stopped.now + 30.0), GentlePedal::kFromStanding);
}

}  // namespace
}  // namespace fb::test
