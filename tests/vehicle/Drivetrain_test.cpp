// The driver's controls turned into engine, brake and steering, as the gearbox and the
// steering of a bus would: which pedal acts when, and how the steering tightens with speed.

#include "vehicle/Drivetrain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fb {
namespace {

constexpr float kMass = 10000.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kCoast = Drivetrain::kCoastDeceleration * kMass;

// The same controls held for a second at `kmh`: the engine and gearbox settled to them.
DriveCommand command(DriveInput in, float kmh, bool engine = true, float steerAngle = 0.0f) {
  Powertrain powertrain;
  DriveCommand out;
  for (int i = 0; i < 60; ++i) {
    out = Drivetrain::command(in, kmh / 3.6f, steerAngle, VehicleTuning{}, kMass, engine,
                              powertrain, kStep);
  }
  return out;
}

TEST(Drivetrain, PedalsDriveBrakeOrReverseByHowTheBusRolls) {
  const VehicleTuning t;
  struct Case {
    const char* what;
    DriveInput in;
    float kmh;
    bool engine;
    float pull;
    float brake;
  };
  // Pulling away the engine turns where its torque peaks: first gear's whole pull.
  const Case cases[] = {
      {"throttle from rest", {1, 0, 0}, 0, true, t.engineForce, 0},
      {"at the top speed", {1, 0, 0}, t.topSpeed, true, 0, kCoast},
      {"past it", {1, 0, 0}, t.topSpeed + 10, true, 0, kCoast},
      {"reverse throttle rolling forward", {-1, 0, 0}, 20, true, 0, t.brakeForce},
      {"reverse throttle stopped",
       {-1, 0, 0},
       0,
       true,
       -Powertrain::kReverseShare * t.engineForce,
       0},
      {"at the reverse top speed", {-1, 0, 0}, -t.reverseTopSpeed, true, 0, kCoast},
      {"throttle rolling backward", {0.5f, 0, 0}, -10, true, 0, 0.5f * t.brakeForce},
      {"brake wins over throttle", {1, 0, 0.5f}, 20, true, 0, 0.5f * t.brakeForce},
      {"nothing pressed", {0, 0, 0}, 30, true, 0, kCoast},
      {"a light brake is at least the coasting one", {0, 0, 0.01f}, 30, true, 0, kCoast},
      {"engine off", {1, 0, 0}, 30, false, 0, kCoast},
      {"engine off still brakes", {1, 0, 1}, 30, false, 0, t.brakeForce},
      {"the handbrake takes the pull off", {1, 0, 0, 1}, 20, true, 0, kCoast},
  };
  for (const Case& c : cases) {
    DriveCommand out = command(c.in, c.kmh, c.engine);
    EXPECT_NEAR(out.engineForce, c.pull, 1e-3f * t.engineForce) << c.what;
    EXPECT_FLOAT_EQ(out.brakeForce, c.brake) << c.what;
    EXPECT_EQ(out.handbrake, c.in.handbrake) << c.what;
  }
  const float full = command({1, 0, 0}, 20).engineForce;
  EXPECT_GT(full, 0.0f);
  EXPECT_LT(full, t.engineForce) << "past first gear by 20 km/h";
  EXPECT_NEAR(command({0.5f, 0, 0}, 20).engineForce, 0.5f * full, 1.0f) << "half throttle";
}

TEST(Drivetrain, SteeringTurnsAtItsRateAndLessAndMoreSlowlyTheFasterTheBusGoes) {
  const VehicleTuning t;
  const float lock = t.maxSteerAngle * 3.14159265f / 180.0f;
  const float perStep = lock / t.steerTime * kStep;
  auto once = [&](DriveInput in, float kmh, float from) {
    Powertrain powertrain;
    return Drivetrain::command(in, kmh / 3.6f, from, t, kMass, true, powertrain, kStep).steerAngle;
  };
  EXPECT_FLOAT_EQ(once({0, 1, 0}, 0, 0), perStep) << "from straight ahead, one step";
  EXPECT_FLOAT_EQ(once({0, -1, 0}, 0, -lock), -lock) << "held at full lock";
  EXPECT_FLOAT_EQ(once({0, 0, 0}, 0, lock), lock - perStep) << "back again";
  EXPECT_LT(once({0, 1, 0}, 30, 0), 0.5f * perStep) << "slower at 30 km/h";

  float previous = lock;
  for (float kmh : {30.0f, 45.0f, 60.0f}) {
    float angle = lock;
    for (int i = 0; i < 120; ++i) angle = once({0, 1, 0}, kmh, angle);
    EXPECT_LT(angle, previous) << kmh << " km/h";
    // Held there, the turn pulls no more than it should sideways.
    float v = kmh / 3.6f;
    EXPECT_NEAR(v * v * std::tan(angle) / t.wheelBase, Drivetrain::kTurnAcceleration, 0.01f)
        << kmh << " km/h";
    EXPECT_FLOAT_EQ(angle, Drivetrain::steerLimit(v, t.wheelBase, lock)) << kmh << " km/h";
    previous = angle;
  }
}

}  // namespace
}  // namespace fb
