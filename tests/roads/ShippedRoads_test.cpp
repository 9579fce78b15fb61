// The roads of every shipped level file, built in its scene's style: they build without a
// complaint, cover every lane, keep their paint on the road and stay within a vertex budget.

#include <gtest/gtest.h>

#include "MeshCheck.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"
#include "roads/RoadLook.h"

namespace fb {
namespace {

// What a renderer can take for one scene's roads.
constexpr std::size_t kVertexBudget = 200000;

// One run of the parameterised test: a file in the levels directory and the style its roads are
// built in.
struct Scene {
  const char* file;
  RoadStyle style;
};

class ShippedRoads : public ::testing::TestWithParam<Scene> {};

TEST_P(ShippedRoads, BuildCoveringEveryLaneWithinTheBudget) {
  Log log;
  DrivingSceneSpec scene =
      LevelCatalog::load(GameContent::defaultDir() / "levels" / GetParam().file, log);
  // Fatal, because the graph is dereferenced for the plan and again for the lane loop.
  ASSERT_TRUE(scene.roads);
  // Drops whatever loading logged, so that the empty log expected below speaks for the road
  // builder alone.
  log.clear();
  RoadSettings settings;
  settings.style = GetParam().style;
  RoadMesh mesh = RoadBuilder::build(RoadPlan{scene.roads.get(), {}, {}}, settings, log);
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_EQ(test::meshFault(mesh), "");
  EXPECT_LT(mesh.vertices.size(), kVertexBudget);
  // Only road surfaces go into this view. The paint is left out so that its height can be compared
  // with the road beneath it.
  test::TopView road(mesh, [](Surface s) { return isRoadSurface(s); });
  for (const Lane& lane : scene.roads->lanes()) {
    for (const glm::vec3& p : lane.points) {
      EXPECT_TRUE(road.covers({p.x, p.z})) << lane.name << " at " << p.x << "," << p.z;
    }
  }
  for (const RoadVertex& v : mesh.vertices) {
    if (!isPaint(v.surface)) continue;
    // No height comes back where no road lies under the point, so the assertion must come before
    // the dereference.
    std::optional<float> under = road.heightAt({v.position.x, v.position.z});
    ASSERT_TRUE(under) << surfaceName(v.surface) << " off the road at " << v.position.x << ","
                       << v.position.z;
    // The paint needs a gap of more than 2 mm: surfaces at the same depth flicker through each
    // other when drawn.
    ASSERT_GT(v.position.y, *under + 0.002f);
  }
}

// The style's name becomes the suffix of the test's name, so it has to be unique here and made of
// characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedRoads,
                         ::testing::Values(Scene{"CityMode.json", RoadStyle::City},
                                           Scene{"OffRoadMode.json", RoadStyle::OffRoad},
                                           Scene{"SnowMode.json", RoadStyle::Snow}),
                         [](const auto& c) { return std::string(styleName(c.param.style)); });

// The car park has no lanes: its lot is paved and every level's zones painted as numbered bays.
TEST(ShippedRoadsParking, EveryZoneIsAPaintedBayOnTheLot) {
  Log log;
  DrivingSceneSpec scene =
      LevelCatalog::load(GameContent::defaultDir() / "levels" / "ParkingMode.json", log);
  RoadSettings settings;
  settings.style = RoadStyle::Parking;
  for (const ModeSpec& mode : scene.modes) {
    for (const LevelSpec& level : mode.levels) {
      RoadPlan plan;
      // The bounds start inside out, so the first stop sets both corners. A level without stops
      // would leave them that way and give the lot a negative size.
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (std::size_t i = 0; i < level.stops.size(); ++i) {
        const StopSpec& stop = level.stops[i];
        plan.bays.push_back(
            Bay{GroundRect{stop.at.position, stop.at.yaw, stop.bay.size}, static_cast<int>(i + 1)});
        lo = glm::min(lo, glm::vec2(stop.at.position.x, stop.at.position.z));
        hi = glm::max(hi, glm::vec2(stop.at.position.x, stop.at.position.z));
      }
      glm::vec2 middle = 0.5f * (lo + hi);
      // The bounds hold only the stops' centres, so 10 m is added on every side to take in the
      // bays themselves. Stops at x = 0 and x = 30 give a lot centred on 15 and 50 m wide, from
      // -10 to 40.
      plan.lots.push_back(GroundRect{{middle.x, 0.0f, middle.y}, 0.0f, hi - lo + 20.0f});
      log.clear();
      RoadMesh mesh = RoadBuilder::build(plan, settings, log);
      EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
      EXPECT_EQ(test::meshFault(mesh), "");
      // At least 12 triangles for each bay, so a level of 5 stops needs 60.
      EXPECT_GE(mesh.triangles(Surface::BayPaint), level.stops.size() * 2 * (4 + 2));
      test::TopView lot(mesh, [](Surface s) { return s == Surface::Asphalt; });
      const SurfaceRange& r = mesh.range(Surface::BayPaint);
      for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
        const glm::vec3& p = mesh.vertices[v].position;
        std::optional<float> under = lot.heightAt({p.x, p.z});
        ASSERT_TRUE(under) << "bay paint off the lot at " << p.x << "," << p.z;
        ASSERT_GT(p.y, *under + 0.002f);
      }
    }
  }
}

}  // namespace
}  // namespace fb
