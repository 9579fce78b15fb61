// The roads' mesh on small hand-made networks: that the road covers its lanes and fills its
// junctions, that its triangles are sound and face up, that paint lies on the road and above it,
// and what each style puts down.

#include "roads/RoadBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "MeshCheck.h"
#include "RoadFixtures.h"
#include "engine/Log.h"
#include "roads/RoadLook.h"

namespace fb {
namespace {

using test::TopView;

RoadMesh build(const LaneGraph& graph, RoadStyle style = RoadStyle::City) {
  Log log;
  RoadSettings settings;
  settings.style = style;
  RoadMesh mesh = RoadBuilder::build(RoadPlan{&graph, {}, {}}, settings, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  return mesh;
}

TopView roadSurface(const RoadMesh& mesh) {
  return TopView(mesh, [](Surface s) { return isRoadSurface(s); });
}

std::size_t paintTriangles(const RoadMesh& mesh) {
  std::size_t count = 0;
  for (std::size_t s = 0; s < kSurfaceCount; ++s) {
    if (isPaint(static_cast<Surface>(s))) count += mesh.triangles(static_cast<Surface>(s));
  }
  return count;
}

// Every point of every lane, and points every half metre between them, lies on the road.
void expectLanesCovered(const LaneGraph& graph, const TopView& road) {
  for (const Lane& lane : graph.lanes()) {
    for (float d = 0.0f; d <= lane.length(); d += 0.5f) {
      glm::vec3 p = graph.pointAt({graph.find(lane.name), d});
      EXPECT_TRUE(road.covers({p.x, p.z})) << lane.name << " at " << p.x << "," << p.z;
    }
    for (const glm::vec3& p : lane.points) {
      EXPECT_TRUE(road.covers({p.x, p.z})) << lane.name << " point " << p.x << "," << p.z;
    }
  }
}

// Every vertex of paint lies over the road and above it: no marking off the road or sunk in it.
void expectPaintOnTheRoad(const RoadMesh& mesh) {
  TopView road = roadSurface(mesh);
  for (const RoadVertex& v : mesh.vertices) {
    if (!isPaint(v.surface)) continue;
    std::optional<float> under = road.heightAt({v.position.x, v.position.z});
    ASSERT_TRUE(under) << surfaceName(v.surface) << " off the road at " << v.position.x << ","
                       << v.position.z;
    EXPECT_GT(v.position.y, *under + 0.002f) << surfaceName(v.surface) << " at " << v.position.x;
    EXPECT_LT(v.position.y, *under + 0.05f) << surfaceName(v.surface) << " floats";
  }
}

struct Shape {
  const char* name;
  LaneGraph (*graph)();
};

class RoadShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(RoadShapes, CoverEveryLaneWithSoundUpwardTrianglesAndPaintOnTop) {
  LaneGraph graph = GetParam().graph();
  for (RoadStyle style :
       {RoadStyle::City, RoadStyle::OffRoad, RoadStyle::Snow, RoadStyle::Parking}) {
    SCOPED_TRACE(styleName(style));
    RoadMesh mesh = build(graph, style);
    EXPECT_EQ(test::meshFault(mesh), "");
    expectLanesCovered(graph, roadSurface(mesh));
    expectPaintOnTheRoad(mesh);
    for (const RoadVertex& v : mesh.vertices) {
      // Only a kerb's and a pavement's faces stand upright; banks slope, nothing faces down.
      bool upright = v.surface == Surface::Kerb || v.surface == Surface::Pavement;
      EXPECT_GE(v.normal.y, upright ? 0.0f : 0.3f) << surfaceName(v.surface);
      if (isRoadSurface(v.surface) || isPaint(v.surface)) {
        EXPECT_FLOAT_EQ(v.normal.y, 1.0f);
      }
    }
  }
}

// The street's middle, where the bus drives between the lanes, is road too.
TEST_P(RoadShapes, FillTheGroundBetweenLanesRunningSideBySide) {
  LaneGraph graph = GetParam().graph();
  RoadMesh mesh = build(graph);
  TopView road = roadSurface(mesh);
  for (const Lane& lane : graph.lanes()) {
    for (std::size_t i = 0; i < lane.points.size(); ++i) {
      glm::vec3 p = lane.points[i];
      LanePoint other{-1, 0.0f};
      float best = std::numeric_limits<float>::max();
      for (std::size_t l = 0; l < graph.lanes().size(); ++l) {
        if (graph.lanes()[l].name == lane.name) continue;
        float off = 0.0f;
        LanePoint at = graph.project(static_cast<int>(l), p, 0.0f, graph.lanes()[l].length(), off);
        if (off < best) {
          best = off;
          other = at;
        }
      }
      if (best > 7.5f) continue;
      glm::vec3 middle = glm::mix(p, graph.pointAt(other), 0.5f);
      EXPECT_TRUE(road.covers({middle.x, middle.z})) << middle.x << "," << middle.z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, RoadShapes,
    ::testing::Values(Shape{"Straight", [] { return test::straightRoad(); }},
                      Shape{"SwingingOut", [] { return test::straightRoad(true); }},
                      Shape{"TJunction", test::tJunction}, Shape{"Loop", test::loopRoad},
                      Shape{"OneWay", test::oneWayRoad}),
    [](const auto& c) { return std::string(c.param.name); });

// Where the three streets meet, the junction is filled: no ground shows between the turns.
TEST(RoadJunctions, AreFilledWhereTheStreetsMeet) {
  RoadMesh mesh = build(test::tJunction());
  TopView road = roadSurface(mesh);
  // The crossing street's full width, and the mouth of the street to the east.
  for (float x = -5.0f; x <= 9.0f; x += 0.25f) {
    for (float z = -9.0f; z <= 9.0f; z += 0.25f) {
      if (x <= 5.0f || std::abs(z) <= 5.0f) {
        EXPECT_TRUE(road.covers({x, z})) << x << "," << z;
      }
    }
  }
  // The side with no street is the junction's edge: a kerb, not road, 6 m west of the centre.
  EXPECT_FALSE(road.covers({-6.0f, 0.0f}));
  TopView kerbs(mesh, [](Surface s) { return s == Surface::Kerb || s == Surface::Pavement; });
  EXPECT_TRUE(kerbs.covers({-6.0f, 0.0f}));
}

// A lane under a light has a stop line across its end; a lane without one has none.
TEST(RoadMarkings, StopLinesLieAcrossTheEndsOfLitLanesOnly) {
  LaneGraph graph = test::tJunction();
  RoadMesh mesh = build(graph);
  TopView stops(mesh, [](Surface s) { return s == Surface::StopLine; });
  for (const Lane& lane : graph.lanes()) {
    glm::vec3 end = lane.points.back();
    glm::vec3 before = graph.pointAt({graph.find(lane.name), lane.length() - 0.25f});
    EXPECT_EQ(stops.covers({before.x, before.z}), lane.light >= 0)
        << lane.name << " ending at " << end.x << "," << end.z;
  }
  EXPECT_EQ(mesh.triangles(Surface::StopLine), 3u * 2u) << "one quad a lit lane";
  EXPECT_EQ(build(test::straightRoad()).triangles(Surface::StopLine), 0u);
}

// The line between the two directions is yellow and runs down the middle, even past a stop
// where one lane swings out: it keeps to the lane that holds its course.
TEST(RoadMarkings, TheCentreLineKeepsToTheMiddleOfTheRoad) {
  for (bool swing : {false, true}) {
    RoadMesh mesh = build(test::straightRoad(swing));
    const SurfaceRange& r = mesh.range(Surface::LaneMarking);
    ASSERT_GT(r.vertexCount, 0u);
    for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
      const RoadVertex& vertex = mesh.vertices[v];
      EXPECT_LE(std::abs(vertex.position.x), 0.08f)
          << "swing " << swing << " at z " << vertex.position.z;
      EXPECT_GT(vertex.colour.g, vertex.colour.b + 0.3f) << "yellow";
    }
    float north = -1e9f;
    float south = 1e9f;
    for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
      north = std::max(north, mesh.vertices[v].position.z);
      south = std::min(south, mesh.vertices[v].position.z);
    }
    EXPECT_GT(north - south, 99.0f) << "the whole street long";
  }
}

// Between lanes going the same way, a dashed white line: several dashes with gaps between.
TEST(RoadMarkings, LanesGoingTheSameWayAreSplitByADashedWhiteLine) {
  RoadMesh mesh = build(test::oneWayRoad());
  TopView lines(mesh, [](Surface s) { return s == Surface::LaneMarking; });
  int dashes = 0;
  bool on = false;
  for (float z = -50.0f; z <= 50.0f; z += 0.1f) {
    bool here = lines.covers({0.0f, z});
    if (here && !on) ++dashes;
    on = here;
  }
  EXPECT_GE(dashes, 10);
  EXPECT_LE(dashes, 14);
  const SurfaceRange& r = mesh.range(Surface::LaneMarking);
  for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
    EXPECT_GT(mesh.vertices[v].colour.b, 0.8f) << "white";
    EXPECT_LE(std::abs(mesh.vertices[v].position.x), 0.07f);
  }
  // Both outer sides are the road's edge.
  TopView edges(mesh, [](Surface s) { return s == Surface::EdgeLine; });
  EXPECT_TRUE(edges.covers({3.2f, 0.0f}));
  EXPECT_TRUE(edges.covers({-3.2f, 0.0f}));
  EXPECT_FALSE(edges.covers({0.0f, 0.0f}));
}

struct StyleCase {
  RoadStyle style;
  std::vector<Surface> present;
  std::vector<Surface> absent;
};

TEST(RoadStyles, EachPutsDownItsOwnSurfacesAndPaint) {
  using S = Surface;
  const StyleCase cases[] = {
      {RoadStyle::City,
       {S::Asphalt, S::LaneMarking, S::EdgeLine, S::StopLine, S::Crossing, S::Kerb, S::Pavement},
       {S::Dirt, S::Snow, S::Bank}},
      {RoadStyle::OffRoad,
       {S::Dirt},
       {S::Asphalt, S::Snow, S::LaneMarking, S::EdgeLine, S::StopLine, S::Crossing, S::Kerb,
        S::Pavement, S::Bank}},
      {RoadStyle::Snow,
       {S::Snow, S::LaneMarking, S::EdgeLine, S::StopLine, S::Bank},
       {S::Asphalt, S::Dirt, S::Crossing, S::Kerb, S::Pavement}},
      {RoadStyle::Parking,
       {S::Asphalt, S::StopLine},
       {S::Dirt, S::Snow, S::LaneMarking, S::EdgeLine, S::Crossing, S::Kerb, S::Pavement, S::Bank}},
  };
  LaneGraph graph = test::tJunction();
  for (const StyleCase& c : cases) {
    RoadMesh mesh = build(graph, c.style);
    for (Surface s : c.present)
      EXPECT_GT(mesh.triangles(s), 0u) << styleName(c.style) << " " << surfaceName(s);
    for (Surface s : c.absent)
      EXPECT_EQ(mesh.triangles(s), 0u) << styleName(c.style) << " " << surfaceName(s);
  }
}

TEST(RoadStyles, OffRoadHasNoPaintAndFadesOutAtItsSoftEdges) {
  RoadMesh mesh = build(test::tJunction(), RoadStyle::OffRoad);
  EXPECT_EQ(paintTriangles(mesh), 0u);
  float faintest = 1.0f;
  for (const RoadVertex& v : mesh.vertices) faintest = std::min(faintest, v.colour.a);
  EXPECT_LT(faintest, 0.05f) << "the dirt fades into the ground";
  // The edge wanders: the road's outline is not a straight line beside a straight lane.
  TopView road = roadSurface(mesh);
  std::vector<float> widths;
  for (float z = -55.0f; z <= -15.0f; z += 2.0f) {
    float x = 3.5f;
    while (x < 12.0f && road.covers({x, z})) x += 0.05f;
    widths.push_back(x);
  }
  auto [lo, hi] = std::minmax_element(widths.begin(), widths.end());
  EXPECT_GT(*hi - *lo, 0.2f);
}

TEST(RoadStyles, SnowPaintIsFadedAndItsBanksRiseBesideTheRoad) {
  RoadMesh mesh = build(test::straightRoad(), RoadStyle::Snow);
  const SurfaceRange& lines = mesh.range(Surface::LaneMarking);
  ASSERT_GT(lines.vertexCount, 0u);
  EXPECT_LT(mesh.vertices[lines.firstVertex].colour.a, 0.6f);
  TopView banks(mesh, [](Surface s) { return s == Surface::Bank; });
  std::optional<float> crest = banks.heightAt({6.5f, 0.0f});
  ASSERT_TRUE(crest);
  EXPECT_GT(*crest, 0.4f);
  EXPECT_FALSE(banks.covers({0.0f, 0.0f}));
}

TEST(RoadBuilds, AreTheSameEveryTime) {
  LaneGraph graph = test::tJunction();
  RoadMesh a = build(graph);
  RoadMesh b = build(graph);
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  ASSERT_EQ(a.indices, b.indices);
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    ASSERT_EQ(a.vertices[i].position, b.vertices[i].position) << i;
    ASSERT_EQ(a.vertices[i].colour, b.vertices[i].colour) << i;
  }
}

TEST(RoadBuilds, WithoutLanesGiveNoMesh) {
  Log log;
  EXPECT_TRUE(RoadBuilder::build(RoadPlan{}, RoadSettings{}, log).empty());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace fb
