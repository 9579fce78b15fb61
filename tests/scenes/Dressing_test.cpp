// The decor beside the roads: where it stands, that it stands the same each time, and the
// roads' cache that lets a scene built again skip laying its roads.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/GameContent.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"
#include "scenes/DressingPlan.h"
#include "scenes/ParkingLots.h"
#include "scenes/RoadSurfaceBuilder.h"
#include "support/GameFixture.h"

namespace fb {
namespace {

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

// Every lane's line, connectors included, looked at one by one.
float nearestLane(const LaneGraph& graph, glm::vec2 p) {
  float best = 1e30f;
  for (const Lane& lane : graph.lanes()) {
    for (std::size_t i = 1; i < lane.points.size(); ++i) {
      glm::vec2 a(lane.points[i - 1].x, lane.points[i - 1].z);
      glm::vec2 b(lane.points[i].x, lane.points[i].z);
      best = std::min(best, distanceToSegment(p, a, b));
    }
  }
  return best;
}

bool insideRect(const GroundRect& r, glm::vec2 p, float slack) {
  glm::vec2 d = p - glm::vec2(r.position.x, r.position.z);
  return std::abs(glm::dot(d, r.right())) <= 0.5f * r.size.x + slack &&
         std::abs(glm::dot(d, r.forward())) <= 0.5f * r.size.y + slack;
}

std::shared_ptr<const RoadSurfaces> roadsOf(const DrivingSceneSpec& scene) {
  Log log;
  RoadSettings settings = RoadSurfaceBuilder::settingsOf(scene.world.style);
  return std::make_shared<const RoadSurfaces>(
      RoadBuilder::build(RoadPlan{scene.roads.get(), {}, {}}, settings, log));
}

class Dressing : public ::testing::TestWithParam<const char*> {
 protected:
  const DrivingSceneSpec& scene() { return *test::GameFixture::content().drivingScene(GetParam()); }
};

// No piece stands within a lane's clearance of any lane, in a scenery solid, on the road's own
// surface, or (save the lamps and benches, which stand on pavements) on anything laid beside
// it; the shipped worlds are dressed, with the pieces their style grows.
TEST_P(Dressing, NothingStandsOnALaneOrOnTheRoad) {
  auto roads = roadsOf(scene());
  DressingPlan plan(scene(), *roads);
  std::vector<DecorItem> items = plan.world();
  for (const LevelSpec& level : scene().modes.front().levels) {
    std::vector<DecorItem> benches = plan.benches(level);
    EXPECT_FALSE(benches.empty()) << "a bench at one stop at least";
    items.insert(items.end(), benches.begin(), benches.end());
  }
  std::map<std::string, int> kinds;
  for (const DecorItem& item : items) {
    ++kinds[item.model];
    EXPECT_GE(nearestLane(*scene().roads, item.at), DressingPlan::kLaneClearance)
        << item.model << " at " << item.at.x << ", " << item.at.y;
    EXPECT_FALSE(roads->roadway.covers(item.at)) << item.model << " at " << item.at.x;
    for (const ScenerySpec& solid : scene().world.scenery) {
      GroundRect box{solid.at.position, solid.at.yaw, {solid.size.x, solid.size.z}};
      EXPECT_FALSE(insideRect(box, item.at, 0.0f)) << item.model << " in " << solid.kind;
    }
    bool standsBeside = item.model == "street_lamp" || item.model == "bench";
    if (!standsBeside) {
      EXPECT_FALSE(roads->offLimits.covers(item.at)) << item.model << " at " << item.at.x;
    }
  }
  EXPECT_GT(items.size(), 100u);
  EXPECT_LT(items.size() - kinds["bench"], DressingPlan::kMostItems)
      << "the cap cut the decor short";
  const std::map<WorldStyle, std::vector<std::string>> grows = {
      {WorldStyle::City, {"street_lamp", "tree", "bush", "bench"}},
      {WorldStyle::OffRoad, {"pine", "tree", "rock", "bush"}},
      {WorldStyle::Snow, {"pine_snow"}},
  };
  for (const std::string& model : grows.at(scene().world.style)) {
    EXPECT_GT(kinds[model], 0) << model;
  }
}

// The same world and seed give the same decor, piece for piece; another seed strews it
// elsewhere.
TEST_P(Dressing, TheSameSeedGivesTheSameDecor) {
  auto roads = roadsOf(scene());
  std::vector<DecorItem> first = DressingPlan(scene(), *roads).world();
  std::vector<DecorItem> second = DressingPlan(scene(), *roads).world();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].model, second[i].model);
    EXPECT_EQ(first[i].at, second[i].at);
    EXPECT_EQ(first[i].yaw, second[i].yaw);
  }
  DrivingSceneSpec reseeded = scene();
  reseeded.world.dressingSeed = *scene().world.dressingSeed + 1;
  std::vector<DecorItem> other = DressingPlan(reseeded, *roads).world();
  ASSERT_FALSE(other.empty());
  EXPECT_NE(other.back().at, first.back().at) << "the strewn pieces move";
  reseeded.world.dressingSeed.reset();
  EXPECT_TRUE(DressingPlan(reseeded, *roads).world().empty()) << "no seed, no decor";
}

// The car park grows nothing: its lots stand on open tarmac.
INSTANTIATE_TEST_SUITE_P(Scenes, Dressing, ::testing::Values("CityMode", "OffRoadMode", "SnowMode"),
                         [](const auto& test) { return std::string(test.param); });

// A scene's roads are laid once: the same lanes, style and lots find the roads built before;
// another style or another lot builds anew.
TEST(RoadCacheReuse, TheSameLanesStyleAndLotsAreBuiltOnce) {
  auto lanes = test::GameFixture::content().drivingScene("CityMode")->roads;
  int builds = 0;
  auto build = [&builds] {
    ++builds;
    return RoadMesh{};
  };
  // Lanes narrower than any scene's, so no scene built in this process finds these empty roads.
  RoadSettings city;
  city.laneWidth = 3.1f;
  RoadSettings snow = city;
  snow.style = RoadStyle::Snow;
  std::vector<GroundRect> lot{GroundRect{{0.0f, 0.0f, 0.0f}, 0.0f, {20.0f, 30.0f}}};
  auto first = RoadCache::get(lanes, city, {}, build);
  EXPECT_EQ(RoadCache::get(lanes, city, {}, build), first);
  EXPECT_EQ(builds, 1);
  EXPECT_NE(RoadCache::get(lanes, snow, {}, build), first);
  EXPECT_NE(RoadCache::get(lanes, city, lot, build), first);
  EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// Each level's lot is paved round its start and every stop's bay, inside its own kerbs; the car
// bays painted along its edges stay on it and out of the bus's way, numbered on from its stops.
TEST(ParkingLots, EachLevelsLotHoldsItsStopsAndSpareBaysOutOfTheBussWay) {
  const DrivingSceneSpec& parking = *test::GameFixture::content().drivingScene("ParkingMode");
  std::vector<GroundRect> lots = ParkingLots::of(parking);
  const std::vector<LevelSpec>& levels = parking.modes.front().levels;
  ASSERT_EQ(lots.size(), levels.size());
  std::size_t spareInAll = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelSpec& level = levels[i];
    glm::vec2 spawn(level.spawn.position.x, level.spawn.position.z);
    EXPECT_TRUE(insideRect(lots[i], spawn, 0.0f)) << "level " << i + 1;
    for (const StopSpec& stop : level.stops) {
      for (glm::vec2 c : GroundRect{stop.at.position, stop.at.yaw, stop.bay.size}.corners()) {
        EXPECT_TRUE(insideRect(lots[i], c, 0.0f)) << "level " << i + 1 << ", " << stop.name;
      }
    }
    std::vector<Bay> spare = ParkingLots::spareBays(lots[i], level);
    spareInAll += spare.size();
    int number = static_cast<int>(level.stops.size());
    for (const Bay& bay : spare) {
      EXPECT_EQ(bay.number, ++number);
      for (glm::vec2 c : bay.area.corners()) {
        EXPECT_TRUE(insideRect(lots[i], c, 0.01f)) << "level " << i + 1;
        for (glm::vec3 p : level.path) {
          EXPECT_GT(glm::distance(c, glm::vec2(p.x, p.z)), 3.0f) << "level " << i + 1;
        }
        for (const StopSpec& stop : level.stops) {
          EXPECT_FALSE(insideRect({stop.at.position, stop.at.yaw, stop.bay.size}, c, 0.5f));
        }
      }
    }
  }
  EXPECT_GT(spareInAll, 10u * levels.size()) << "the lots read as car parks";
}

}  // namespace
}  // namespace fb
