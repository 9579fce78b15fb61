#include "vehicle/ComfortMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fb {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A scripted drive: stretches of constant acceleration along the bus's heading (m/s²) and of
// constant turning (rad/s), integrated at the physics step; the bus heads along +z at first.
struct Stretch {
  float seconds;
  float accel;
  float turn = 0.0f;
};

ComfortMeter drive(const std::vector<Stretch>& trace, float startSpeed = 0.0f) {
  ComfortMeter meter;
  float speed = startSpeed, heading = 0.0f;
  for (const Stretch& s : trace) {
    for (int i = 0; i < static_cast<int>(std::lround(s.seconds / kStep)); ++i) {
      speed = std::max(0.0f, speed + s.accel * kStep);
      heading += s.turn * kStep;
      glm::vec3 forward(std::sin(heading), 0.0f, std::cos(heading));
      meter.step(forward * speed, forward, kStep);
    }
  }
  return meter;
}

TEST(ComfortMeter, CountsEachHarshMomentOnceByItsKind) {
  struct Case {
    const char* what;
    std::vector<Stretch> trace;
    float startSpeed;
    int braking, starts, turns;
  };
  const Case cases[] = {
      {"a gentle drive", {{1, 0}, {6, 1.2f}, {4, 0, 0.2f}, {5, -1.6f}}, 0, 0, 0, 0},
      {"a full brake from speed", {{1, 0}, {2, -5.3f}}, 14, 1, 0, 0},
      {"two full brakes with a pause", {{1, 0}, {1, -5.3f}, {1, 0}, {1, -5.3f}}, 16, 2, 0, 0},
      {"a brake held long is one moment", {{1, 0}, {2.5f, -5.3f}}, 14, 1, 0, 0},
      {"a full brake at walking pace", {{1, 0}, {1, -5.3f}}, 5, 0, 0, 0},
      {"a tap of the brake", {{1, 0}, {0.1f, -5.3f}, {1, 0}}, 14, 0, 0, 0},
      {"a hard start", {{1, 0}, {2, 3.5f}}, 0, 0, 1, 0},
      {"a sharp turn at speed", {{1, 0}, {1.5f, 0, 0.4f}}, 12, 0, 0, 1},
      {"the same turn crept round", {{1, 0}, {1.5f, 0, 0.4f}}, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ComfortMeter m = drive(c.trace, c.startSpeed);
    EXPECT_EQ(m.harshBraking(), c.braking) << c.what;
    EXPECT_EQ(m.hardStarts(), c.starts) << c.what;
    EXPECT_EQ(m.sharpTurns(), c.turns) << c.what;
    EXPECT_EQ(m.harshEvents(), c.braking + c.starts + c.turns) << c.what;
  }
}

// A crash's impact or the bus set back at a checkpoint changes its velocity in one step: no
// driving of the player's, so no harsh moment.
TEST(ComfortMeter, AJoltIsNoHarshMoment) {
  ComfortMeter meter;
  glm::vec3 ahead(0, 0, 1);
  for (int i = 0; i < 60; ++i) meter.step(ahead * 12.0f, ahead, kStep);
  for (int i = 0; i < 60; ++i) meter.step(glm::vec3(0.0f), ahead, kStep);
  for (int i = 0; i < 60; ++i) meter.step(glm::vec3(9.0f, 0, 0), ahead, kStep);
  EXPECT_EQ(meter.harshEvents(), 0);
}

}  // namespace
}  // namespace fb
