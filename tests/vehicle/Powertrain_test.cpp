// The engine through its automatic gearbox on a bus that only rolls: pulling away and shifting
// up through every gear with the pull cut while it shifts, shifting down without hunting as it
// slows, idling in neutral, reversing, the governor and the torque curve.

#include "vehicle/Powertrain.h"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

// Only the rolling in run() uses the mass: each step adds pull / kMass * kStep to the speed, so
// 10000 N for one step gives 1/60 m/s.
constexpr float kMass = 10000.0f;
constexpr float kStep = 1.0f / 60.0f;

// Pairs the pull one step returned with the engine state read right after that same call, so a
// zero pull can be matched to the gear change that caused it.
struct Sample {
  float pull;
  EngineState engine;
};

// `demand` held for `seconds` on a bus whose speed follows the pull alone, from `speed` (m/s).
std::vector<Sample> run(Powertrain& p, float demand, float& speed, float seconds,
                        const VehicleTuning& t = VehicleTuning{}) {
  std::vector<Sample> samples;
  for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
    // Anything under 0.5 m/s counts as standing here, and so does every negative speed, which lets
    // a bus that is backing up stay in reverse.
    float pull = p.pull(demand, speed, speed < 0.5f, true, t, kStep);
    // The speed belongs to the caller, so a second run() carries on from where the first ended.
    // There is no drag, so only a negative pull lowers it.
    speed += pull / kMass * kStep;
    samples.push_back({pull, p.state()});
  }
  return samples;
}

TEST(Powertrain, FullThrottleShiftsUpThroughEveryGearWithThePullCutWhileItShifts) {
  const VehicleTuning t;
  Powertrain p;
  float speed = 0.0f;
  std::vector<Sample> samples = run(p, 1.0f, speed, 40.0f);
  // Starting from 1 rather than 0 makes the first sample prove that the gearbox engages first gear
  // in the very first step.
  int gear = 1;
  int cut = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    ASSERT_GE(s.engine.gear, gear) << "never down under full throttle";
    if (s.engine.gear > gear) {
      EXPECT_EQ(s.pull, 0.0f) << "the shift into " << s.engine.gear;
    }
    gear = s.engine.gear;
    if (s.pull == 0.0f) ++cut;
    EXPECT_LE(s.engine.rpm, t.maxRpm);
    // The first half second is left out because the engine speed is still coming up from nothing.
    if (i > 30) {
      EXPECT_GE(s.engine.rpm, 0.9f * t.idleRpm) << "once it has started";
    }
    EXPECT_EQ(s.engine.load, s.pull > 0.0f ? 1.0f : 0.0f);
  }
  const int top = static_cast<int>(t.gearRatios.size());
  EXPECT_EQ(gear, top);
  // Going from neutral into first gear is not counted, so n gears make n - 1 shifts.
  EXPECT_EQ(p.state().shifts, top - 1);
  EXPECT_NEAR(speed * 3.6f, t.topSpeed, 0.05f * t.topSpeed) << "up to its governor";
  // Only a lower bound, with one step a gear allowed for rounding: six gears at 0.5 s a shift
  // would need 5 * 0.5 * 60 - 6 = 144 steps without pull.
  EXPECT_GE(cut, static_cast<int>((top - 1) * t.shiftTime * 60.0f) - top) << "each shift is felt";
  EXPECT_EQ(p.state().idleRpm, t.idleRpm);
  EXPECT_EQ(p.state().maxRpm, t.maxRpm);
}

TEST(Powertrain, SlowingDownItShiftsDownGearByGearWithoutHunting) {
  const VehicleTuning t;
  Powertrain p;
  float speed = 0.0f;
  run(p, 1.0f, speed, 40.0f);
  const int shifted = p.state().shifts;
  int gear = p.state().gear;
  // The speed is dictated here and the pull ignored: 0.05 km/h a step is 3 km/h lost each second.
  // A gear that ever rose again, or fell by two in one step, would fail.
  for (float kmh = speed * 3.6f; kmh > 3.0f; kmh -= 0.05f) {
    p.pull(0.3f, kmh / 3.6f, false, true, t, kStep);
    ASSERT_LE(p.state().gear, gear) << kmh << " km/h";
    ASSERT_GE(p.state().gear, gear - 1) << kmh << " km/h";
    gear = p.state().gear;
  }
  EXPECT_EQ(gear, 1);
  // The shift count never goes down: the n - 1 shifts on the way down are added to those made
  // speeding up.
  EXPECT_EQ(p.state().shifts, shifted + static_cast<int>(t.gearRatios.size()) - 1);
}

TEST(Powertrain, StandingItIdlesInNeutralBacksUpInReverseAndAStoppedEngineTurnsNot) {
  const VehicleTuning t;
  Powertrain p;
  float speed = 0.0f;
  run(p, 0.0f, speed, 1.0f);
  EXPECT_EQ(p.state().gear, 0);
  EXPECT_NEAR(p.state().rpm, t.idleRpm, 1.0f);
  EXPECT_EQ(p.state().load, 0.0f);

  std::vector<Sample> back = run(p, -1.0f, speed, 1.0f);
  EXPECT_EQ(p.state().gear, -1);
  EXPECT_LT(back.back().pull, 0.0f);
  EXPECT_LT(speed, 0.0f);
  EXPECT_EQ(p.state().shifts, 0) << "engaging is no shift";

  // The fourth argument is the running engine. With it false, full demand has to give exactly no
  // pull in each step, and one second is enough for the engine speed to run out and the gear to
  // return to neutral.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(p.pull(1.0f, 0.0f, true, false, t, kStep), 0.0f);
  EXPECT_NEAR(p.state().rpm, 0.0f, 1.0f);
  EXPECT_EQ(p.state().gear, 0);
}

TEST(Powertrain, TheEngineIsGovernedAndFollowsItsCurve) {
  VehicleTuning t;
  t.topSpeed = 150.0f;  // the engine's own limit, not the road speed's
  Powertrain p;
  float speed = 0.0f;
  run(p, 1.0f, speed, 60.0f, t);
  const float topGear = t.gearRatios.back() * t.finalDrive;
  // Engine speed over the overall ratio gives wheel turns a minute, then radians a second, then
  // m/s. For example 2400 rpm through a ratio of 4 is 10 turns a second, and a 0.5 m wheel then
  // rolls at 31.4 m/s.
  const float governed = t.maxRpm / topGear / 60.0f * 6.2831853f * t.wheelRadius;
  EXPECT_LT(speed, governed * 1.01f);
  EXPECT_GT(speed, governed * 0.95f);

  struct Point {
    float rpm;
    float share;
  };
  const std::vector<TorquePoint>& curve = t.torqueCurve;
  // The ends matter most: the lowest point asks for the first share of the curve, and one rpm past
  // the maximum has to give nothing.
  for (Point c : {Point{100.0f, curve.front().share}, Point{950.0f, 0.8f}, Point{1500.0f, 1.0f},
                  Point{t.maxRpm + 1.0f, 0.0f}}) {
    EXPECT_NEAR(Powertrain::torqueShare(curve, c.rpm), c.share, 1e-4f) << c.rpm << " rpm";
  }
  EXPECT_EQ(Powertrain::peakRpm(curve), 1200.0f);
}

}  // namespace
}  // namespace fb
