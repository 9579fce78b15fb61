// The shipped levels as a driver following their paths meets them: every level of every mode
// laid out along its streets, harder the further the player gets.

#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "content/SceneCheck.h"
#include "engine/Log.h"
#include "play/GameManager.h"
#include "support/GameFixture.h"
#include "vehicle/VehicleController.h"

namespace fb {
namespace {

const GameContent& content() {
  return test::GameFixture::content();
}

// Drops the height: the second component of the result holds the world's z, so the distances
// measured below run across the ground and ignore any rise or fall.
glm::vec2 flat(const glm::vec3& p) {
  return {p.x, p.z};
}

// Measures to the segment itself, not the endless line through it, by clamping the projection t to
// its ends. For a = (0,0), b = (10,0), p = (13,4), t is 130/100, clamped to 1, so the distance is
// taken from b: length (3,4) = 5.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  // A repeated path point gives a segment of no length; t = 0 then measures to a instead of
  // dividing by zero.
  float t = glm::dot(ab, ab) > 0.0f ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                                    : 0.0f;
  return glm::length(p - (a + t * ab));
}

// Writing the bound as i + 1 < size keeps an empty path from wrapping the unsigned size. With
// fewer than two points the result stays 1e9, which fails every upper limit it is compared with.
float pathDistance(const std::vector<glm::vec3>& path, glm::vec2 p) {
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    best = std::min(best, segmentDistance(p, flat(path[i]), flat(path[i + 1])));
  }
  return best;
}

// The radius of the circle through three points of the path; straight is infinite.
float radiusThrough(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // The cross product is twice the triangle's area, so the product of the sides over four areas
  // becomes a division by 2|cross|. For (0,0), (10,0), (10,10) it is 100, and 10 * 10 * 14.14 /
  // 200 gives a radius of 7.07.
  float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  // Points in line, or two that coincide, would divide by nearly zero; the huge radius passes the
  // minimum-radius check.
  if (std::abs(cross) < 1e-3f) return 1e9f;
  return glm::length(b - a) * glm::length(c - b) * glm::length(c - a) / (2.0f * std::abs(cross));
}

// Traffic is left out of this sum because the growth test compares it on its own.
int routeEvents(const RouteSpec& r) {
  return static_cast<int>(r.tolls.size() + r.washStations.size() + r.repairShops.size() +
                          r.checkpoints.size() + r.inspections.size() + r.coins.size() +
                          r.diamonds.size() + r.moveables.size() + r.landMines.size());
}

class ShippedLevels : public ::testing::TestWithParam<const char*> {
 protected:
  // The test parameter is the scene's name, and only the scene's first mode is examined; at()
  // throws if the scene has none.
  const ModeSpec& mode() const { return content().drivingScene(GetParam())->modes.at(0); }
};

TEST_P(ShippedLevels, LoadCleanAndEveryLevelHasAPathFromItsSpawnThroughItsStops) {
  Log log;
  // Loads the content again instead of using the shared copy, so that this load's own log can be
  // examined: any line in it, whatever its kind, fails the test.
  GameContent fresh = GameContent::load(GameContent::defaultDir(), log);
  EXPECT_EQ(fresh.errors(), 0);
  for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
  for (std::size_t i = 0; i < mode().levels.size(); ++i) {
    const LevelSpec& level = mode().levels[i];
    std::string where = mode().name + " level " + std::to_string(i + 1);
    // Stops the test here, since the checks below read path.back() and need at least one segment
    // to measure to.
    ASSERT_GE(level.path.size(), 2u) << where;
    EXPECT_GE(level.stops.size(), 2u) << where;
    EXPECT_LE(level.stops.size(), 5u) << where;
    EXPECT_LE(glm::distance(flat(level.path.back()), flat(level.stops.back().at.position)),
              SceneCheck::kStopReach)
        << where << ": the path ends at the last stop";
    for (const StopSpec& stop : level.stops) {
      EXPECT_LE(pathDistance(level.path, flat(stop.at.position)), SceneCheck::kStopReach) << where;
      EXPECT_LE(stop.passengers.size(), 4u) << where;
    }
  }
}

// A 13.5 m bus follows the path: no corner tighter than it turns, each stop on a straight, the
// waiting passengers at the door's side, the route's volumes across the line and the mines
// under a wheel.
TEST_P(ShippedLevels, ThePathsCanBeDrivenByTheLongestBus) {
  // Starts at the second level: the first is not held to these limits.
  for (std::size_t i = 1; i < mode().levels.size(); ++i) {
    const LevelSpec& level = mode().levels[i];
    std::string where = mode().name + " level " + std::to_string(i + 1);
    const std::vector<glm::vec3>& path = level.path;
    // Only inner points have a neighbour on both sides. A right-angled corner with its neighbours
    // 10 m away has a radius of 7.07 and fails; with 20 m it has 14.14 and passes.
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
      EXPECT_GE(radiusThrough(flat(path[k - 1]), flat(path[k]), flat(path[k + 1])), 14.0f)
          << where << " at point " << k + 1;
    }
    for (const StopSpec& stop : level.stops) {
      float yaw = glm::radians(stop.at.yaw);
      // The stop's right-hand direction on the ground: yaw 0 gives +x, yaw 90 gives -z.
      glm::vec2 right(std::cos(yaw), -std::sin(yaw));
      for (const Placement& p : stop.passengers) {
        // The sign matters: a passenger on the left gives a negative value and fails the lower
        // limit. Standing further ahead or behind changes nothing.
        float side = glm::dot(flat(p.position) - flat(stop.at.position), right);
        EXPECT_GE(side, 3.5f) << where << " " << stop.name;
        EXPECT_LE(side, 5.0f) << where << " " << stop.name;
      }
    }
    const RouteSpec& r = level.route;
    for (const auto* list : {&r.tolls, &r.washStations, &r.repairShops, &r.inspections, &r.coins,
                             &r.diamonds, &r.moveables}) {
      for (const Placement& at : *list) {
        EXPECT_LE(pathDistance(path, flat(at.position)), 0.5f) << where;
      }
    }
    for (const CheckpointSpec& c : r.checkpoints) {
      EXPECT_LE(pathDistance(path, flat(c.at.position)), 0.5f) << where;
      for (const Placement& zone : c.crashZones) {
        // Measured against the whole path, so a zone must also keep clear of stretches the bus
        // drives earlier or later.
        EXPECT_GT(pathDistance(path, flat(zone.position)), 8.0f) << where << ": beside the road";
      }
    }
    for (const Placement& mine : r.landMines) {
      // The distance has no sign, so a mine may lie on either side of the line, from 0.8 to 1.4 m
      // off it.
      EXPECT_NEAR(pathDistance(path, flat(mine.position)), 1.1f, 0.3f) << where;
    }
  }
}

// The lot's levels have no route events: their zones grow instead (below).
class ShippedRoutes : public ShippedLevels {};

TEST_P(ShippedRoutes, TheRouteEventsGrowWithTheLevel) {
  std::vector<int> events;
  for (const LevelSpec& level : mode().levels) events.push_back(routeEvents(level.route));
  // The first comparison is the third level with the second; the first level's count is not
  // judged.
  for (std::size_t i = 2; i < events.size(); ++i) {
    EXPECT_GE(events[i], events[i - 1]) << mode().name << " level " << i + 1;
  }
  EXPECT_GE(events.back(), 3 * events[1]) << "the last level is far busier than the second";
  EXPECT_GT(mode().levels.back().route.traffic.size(), mode().levels[1].route.traffic.size());
}

INSTANTIATE_TEST_SUITE_P(Modes, ShippedLevels,
                         ::testing::Values("CityMode", "OffRoadMode", "SnowMode", "ParkingMode"),
                         [](const auto& test) { return std::string(test.param); });

// Tests belong to the suite they name, so the derived fixture needs its own instantiation and does
// not run the ShippedLevels tests again.
INSTANTIATE_TEST_SUITE_P(Modes, ShippedRoutes,
                         ::testing::Values("CityMode", "OffRoadMode", "SnowMode"),
                         [](const auto& test) { return std::string(test.param); });

TEST(ShippedParking, ZonesGrowAndEveryLevelEndsParkedUnderItsView) {
  const ModeSpec& lot = content().drivingScene("ParkingMode")->modes.at(0);
  ASSERT_EQ(lot.levels.size(), 18u);
  for (std::size_t i = 1; i < lot.levels.size(); ++i) {
    const LevelSpec& level = lot.levels[i];
    EXPECT_TRUE(level.camPosOnComplete.has_value()) << i + 1;
    EXPECT_TRUE(level.parkAreaDoor) << i + 1;
    // The second level has no earlier one to be compared with here, as the first is left out.
    if (i > 1) {
      EXPECT_GE(level.stops.size(), lot.levels[i - 1].stops.size()) << i + 1;
    }
  }
  EXPECT_EQ(lot.levels.back().stops.size(), 5u);
  // The step-by-step check accepts equal counts, so this one makes sure that there is growth at
  // all.
  EXPECT_LT(lot.levels[1].stops.size(), lot.levels.back().stops.size());
}

TEST(ShippedWorlds, EachSceneStandsInItsOwnWorld) {
  const WorldSpec& city = content().drivingScene("CityMode")->world;
  const WorldSpec& offRoad = content().drivingScene("OffRoadMode")->world;
  const WorldSpec& snow = content().drivingScene("SnowMode")->world;
  EXPECT_FALSE(city.ground.hills);
  EXPECT_GE(city.scenery.size(), 40u);
  EXPECT_TRUE(offRoad.ground.hills);
  EXPECT_FALSE(offRoad.ground.corridors.empty());
  EXPECT_LT(snow.grip, 1.0f);
  EXPECT_TRUE(snow.fog.has_value());
  // The roads run flat through the hills.
  for (const ModeSpec& mode : content().drivingScene("OffRoadMode")->modes) {
    for (const LevelSpec& level : mode.levels) {
      // Near zero this comparison leaves practically no tolerance, so a path point even slightly
      // up a slope fails.
      for (const glm::vec3& p : level.path) EXPECT_FLOAT_EQ(offRoad.ground.heightAt(flat(p)), 0.0f);
    }
  }
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

class SceneGrip : public test::GameFixture {};

// Snow's tyres hold less than the city's: the same bus slides sooner there.
TEST_F(SceneGrip, TheWorldsGripReachesEveryBussTyres) {
  float friction[2];
  for (int mode : {0, 2}) {
    start(mode, 0, 0);
    frames(1);
    const auto& buses = GameManager::Instance()->PlayerBuses;
    ASSERT_FALSE(buses.empty());
    // Modes 0 and 2 land in slots 0 and 1.
    friction[mode / 2] = buses[0]->getComponent<VehicleController>()->tuning.frictionSlip;
  }
  // Checks the exact scaling by the world's grip; the next line would also catch a grip of 1,
  // which this one lets pass.
  EXPECT_NEAR(friction[1], friction[0] * content().drivingScene("SnowMode")->world.grip, 1e-4f);
  EXPECT_LT(friction[1], friction[0]);
}

}  // namespace
}  // namespace fb
