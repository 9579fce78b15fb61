// How far the autopilot's bus may go among the traffic: a moving car is given a wide berth
// along the line, a car standing still only has to keep clear of the bus's own footprint, so a
// car waiting beside a corner for the bus to pass does not hold the bus up for ever.

#include "autopilot/TrafficWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "autopilot/PathFollower.h"
#include "traffic/TrafficCar.h"

namespace fb {
namespace {

constexpr float kReach = 45.0f;
constexpr float kTurnRadius = 15.0f;

// North up to a corner at (0, 15), then left round a 15 m arc onto a street going west.
std::vector<glm::vec2> cornerLine() {
  std::vector<glm::vec2> line{{0.0f, -10.0f}, {0.0f, 0.0f}};
  for (int k = 1; k <= 12; ++k) {
    float a = 0.5f * 3.14159265f * static_cast<float>(k) / 12.0f;
    line.push_back({-kTurnRadius + kTurnRadius * std::cos(a), kTurnRadius * std::sin(a)});
  }
  line.push_back({-60.0f, kTurnRadius});
  return line;
}

TrafficCar car(glm::vec2 at, glm::vec2 heading, float speed) {
  TrafficCar c;
  c.at = at;
  c.heading = heading;
  c.speed = speed;
  c.half = {0.9f, 0.75f, 2.15f};
  return c;
}

struct Case {
  std::string what;
  TrafficCar car;
  float least;
  float most;
};

TEST(TrafficWatch, StandingCarsOnlyHaveToClearTheBusItself) {
  BusShape bus;
  bus.halfLength = 6.75f;
  bus.halfWidth = 1.25f;
  std::vector<glm::vec2> line = cornerLine();
  PathFollower follower;
  follower.setPath(line);
  follower.relocate(BusPose{{0.0f, -10.0f}, {0.0f, 1.0f}, 0.0f}, follower.length());
  // The oncoming lane of the street the corner turns into, 4 m to the inside of the turn.
  const glm::vec2 waiting{-11.65f, kTurnRadius - 4.0f};
  const Case cases[] = {
      {"waiting beside the corner", car(waiting, {1.0f, 0.0f}, 0.0f), kReach, kReach},
      {"coming on beside the corner", car(waiting, {1.0f, 0.0f}, 5.0f), 0.0f, 25.0f},
      {"standing in the oncoming lane", car({-3.5f, -5.0f}, {0.0f, -1.0f}, 0.0f), kReach, kReach},
      // Its tail 2.15 m short of the corner, the bus's front 3.25 m short of it.
      {"standing on the line", car({0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f), 0.5f, 1.5f},
  };
  for (const Case& c : cases) {
    float clear = TrafficWatch::clearAhead(follower, bus, std::span(&c.car, 1), kReach);
    EXPECT_GE(clear, c.least) << c.what;
    EXPECT_LE(clear, c.most) << c.what;
  }
}

TEST(TrafficWatch, NoCarsLeaveTheWholeReachAndNoRoomMeansStop) {
  PathFollower follower;
  std::vector<glm::vec2> line = cornerLine();
  follower.setPath(line);
  EXPECT_EQ(TrafficWatch::clearAhead(follower, BusShape{}, {}, kReach), kReach);
  EXPECT_EQ(TrafficWatch::speedFor(TrafficWatch::kGap), 0.0f);
  EXPECT_GT(TrafficWatch::speedFor(TrafficWatch::kGap + 4.0f), 3.9f);
}

}  // namespace
}  // namespace fb
