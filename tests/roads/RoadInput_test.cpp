// Bad input to the roads: each problem an error line, the rest built, nothing hangs.

#include <gtest/gtest.h>

#include <cmath>

#include "MeshCheck.h"
#include "RoadFixtures.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"

namespace fb {
namespace {

// One NaN in the second point of 'broken' must cost that lane alone. Asphalt at (0, 0) shows that
// the straight road was still built, and the loop at the end that no NaN reached a vertex's x.
TEST(RoadInput, ALaneThatIsNotFiniteIsLeftOutAndTheRestBuilt) {
  LaneGraph graph = test::straightRoad();
  graph.addLane("broken", {{20.0f, 0.0f, 0.0f}, {std::nanf(""), 0.0f, 10.0f}}, 10.0f);
  Log log;
  RoadMesh mesh = RoadBuilder::build(RoadPlan{&graph, {}, {}}, RoadSettings{}, log);
  EXPECT_TRUE(log.contains("roads: lane 'broken' has a point that is not finite: not drawn"));
  EXPECT_EQ(test::meshFault(mesh), "");
  test::TopView road(mesh, [](Surface s) { return s == Surface::Asphalt; });
  EXPECT_TRUE(road.covers({0.0f, 0.0f}));
  for (const RoadVertex& v : mesh.vertices) ASSERT_TRUE(std::isfinite(v.position.x));
}

// Each case spoils one setting and keeps the other at its default, so exactly one line is logged
// and it names the setting at fault.
TEST(RoadInput, SettingsOutOfRangeFallBackToTheDefaults) {
  struct Case {
    float laneWidth;
    float cellSize;
    const char* error;
  };
  const Case cases[] = {
      {0.0f, 1.5f, "roads: a lane width of 0.00 m is not from 1 m to 20 m: 3.50 m instead"},
      {std::nanf(""), 1.5f, "roads: a lane width of nan m is not from 1 m to 20 m"},
      {3.5f, 0.0f, "roads: a grid of 0.00 m is not from 0.1 m to 10 m: 1.50 m instead"},
      {3.5f, 1e9f, "roads: a grid of"},
  };
  LaneGraph graph = test::straightRoad();
  Log fine;
  // The mesh built from untouched settings is the yardstick: a rejected value must give the same
  // number of vertices.
  RoadMesh expected = RoadBuilder::build(RoadPlan{&graph, {}, {}}, RoadSettings{}, fine);
  for (const Case& c : cases) {
    Log log;
    RoadSettings settings;
    settings.laneWidth = c.laneWidth;
    settings.cellSize = c.cellSize;
    RoadMesh mesh = RoadBuilder::build(RoadPlan{&graph, {}, {}}, settings, log);
    ASSERT_EQ(log.lines().size(), 1u) << c.error;
    // rfind with a start of 0 can match only at the beginning, so this is a prefix test. That lets
    // the NaN and 1e9 cases give just the start of their line.
    EXPECT_EQ(log.lines().front().text.rfind(c.error, 0), 0u) << log.lines().front().text;
    EXPECT_EQ(mesh.vertices.size(), expected.vertices.size()) << "as the defaults build it";
  }
}

// A road tens of kilometres long would ask for millions of grid nodes: it is laid on a coarser
// grid instead, said once, and stays within bounds.
TEST(RoadInput, RoadsSpreadVeryWideAreLaidOnACoarserGrid) {
  LaneGraph graph;
  graph.addLane("there", {{3.5f, 0.0f, 0.0f}, {3.5f, 0.0f, 40000.0f}}, 30.0f);
  graph.addLane("back", {{-3.5f, 0.0f, 40000.0f}, {-3.5f, 0.0f, 0.0f}}, 30.0f);
  Log log;
  RoadMesh mesh = RoadBuilder::build(RoadPlan{&graph, {}, {}}, RoadSettings{}, log);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("roads: 1 km2 of road: laid on a grid of 2.5")) << log.lines()[0].text;
  EXPECT_EQ(test::meshFault(mesh), "");
  EXPECT_LT(mesh.vertices.size(), 3 * static_cast<std::size_t>(RoadBuilder::kMostNodes));
  test::TopView road(mesh, [](Surface s) { return s == Surface::Asphalt; });
  // x = 0 runs midway between the lanes at 3.5 and -3.5. Steps of 997 m give 41 samples, the last
  // at 39880, near the far end.
  for (float z = 0.0f; z <= 40000.0f; z += 997.0f) EXPECT_TRUE(road.covers({0.0f, z})) << z;
}

TEST(RoadInput, ALotIsPavedAndABrokenOneLeftOut) {
  Log log;
  RoadSettings parking;
  parking.style = RoadStyle::Parking;
  // Centred on (10, 22.5) and 68 by 83 m, the lot spans x from -24 to 44 and z from -19 to 64. The
  // samples below start half a metre inside those edges, and the two points expected bare lie 1 m
  // and 1.5 m outside.
  GroundRect lot{{10.0f, 0.0f, 22.5f}, 0.0f, {68.0f, 83.0f}};
  GroundRect broken{{0.0f, 0.0f, 0.0f}, 0.0f, {-1.0f, 5.0f}};
  // The graph may be null: lots alone make a plan.
  RoadMesh mesh = RoadBuilder::build(RoadPlan{nullptr, {lot, broken}, {}}, parking, log);
  EXPECT_TRUE(log.contains("roads: a lot needs a finite position and heading and a size above 0"));
  EXPECT_EQ(test::meshFault(mesh), "");
  test::TopView road(mesh, [](Surface s) { return s == Surface::Asphalt; });
  for (float x = -23.5f; x <= 43.5f; x += 1.7f) {
    for (float z = -18.5f; z <= 63.5f; z += 1.7f) EXPECT_TRUE(road.covers({x, z})) << x << "," << z;
  }
  EXPECT_FALSE(road.covers({-25.0f, 0.0f}));
  EXPECT_FALSE(road.covers({10.0f, 65.5f}));
}

}  // namespace
}  // namespace fb
