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

DriveCommand command(DriveInput in, float kmh, bool engine = true, float steerAngle = 0.0f) {
  return Drivetrain::command(in, kmh / 3.6f, steerAngle, VehicleTuning{}, kMass, engine, kStep);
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
  const Case cases[] = {
      {"throttle from rest", {1, 0, 0}, 0, true, t.engineForce, 0},
      {"half throttle", {0.5f, 0, 0}, 20, true, 0.5f * t.engineForce, 0},
      {"at the top speed", {1, 0, 0}, t.topSpeed, true, 0, kCoast},
      {"past it", {1, 0, 0}, t.topSpeed + 10, true, 0, kCoast},
      {"reverse throttle rolling forward", {-1, 0, 0}, 20, true, 0, t.brakeForce},
      {"reverse throttle stopped", {-1, 0, 0}, 0, true, -t.engineForce, 0},
      {"at the reverse top speed", {-1, 0, 0}, -t.reverseTopSpeed, true, 0, kCoast},
      {"throttle rolling backward", {0.5f, 0, 0}, -10, true, 0, 0.5f * t.brakeForce},
      {"brake wins over throttle", {1, 0, 0.5f}, 20, true, 0, 0.5f * t.brakeForce},
      {"nothing pressed", {0, 0, 0}, 30, true, 0, kCoast},
      {"a light brake is at least the coasting one", {0, 0, 0.01f}, 30, true, 0, kCoast},
      {"engine off", {1, 0, 0}, 30, false, 0, kCoast},
      {"engine off still brakes", {1, 0, 1}, 30, false, 0, t.brakeForce},
  };
  for (const Case& c : cases) {
    DriveCommand out = command(c.in, c.kmh, c.engine);
    EXPECT_FLOAT_EQ(out.engineForce, c.pull) << c.what;
    EXPECT_FLOAT_EQ(out.brakeForce, c.brake) << c.what;
  }
}

TEST(Drivetrain, SteeringTurnsAtItsRateAndLessTheFasterTheBusGoes) {
  const float lock = VehicleTuning{}.maxSteerAngle * 3.14159265f / 180.0f;
  const float perStep = lock / Drivetrain::kSteerTime * kStep;
  EXPECT_FLOAT_EQ(command({0, 1, 0}, 0).steerAngle, perStep) << "from straight ahead, one step";
  EXPECT_FLOAT_EQ(command({0, -1, 0}, 0, true, -lock).steerAngle, -lock) << "held at full lock";
  EXPECT_FLOAT_EQ(command({0, 0, 0}, 0, true, lock).steerAngle, lock - perStep) << "back again";

  float previous = lock;
  for (float kmh : {30.0f, 45.0f, 60.0f}) {
    float angle = lock;
    for (int i = 0; i < 60; ++i) angle = command({0, 1, 0}, kmh, true, angle).steerAngle;
    EXPECT_LT(angle, previous) << kmh << " km/h";
    // Held there, the turn pulls no more than it should sideways.
    float v = kmh / 3.6f;
    EXPECT_NEAR(v * v * std::tan(angle) / VehicleTuning{}.wheelBase, Drivetrain::kTurnAcceleration,
                0.01f)
        << kmh << " km/h";
    previous = angle;
  }
}

}  // namespace
}  // namespace fb
