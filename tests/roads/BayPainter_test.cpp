// Painted bays: a border inside the rectangle and the number in seven-segment strokes, turned
// with the bay, above the other paint; a broken bay is an error line and is left out.

#include "roads/BayPainter.h"

#include <gtest/gtest.h>

#include "MeshCheck.h"
#include "RoadFixtures.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"

namespace fb {
namespace {

RoadMesh paintBays(const std::vector<Bay>& bays, Log& log, const LaneGraph* lanes = nullptr) {
  RoadPlan plan{lanes, {}, bays};
  return RoadBuilder::build(plan, RoadSettings{}, log);
}

// The bay's own axes (across, along) of a point on the ground.
glm::vec2 local(const GroundRect& area, const glm::vec3& p) {
  glm::vec2 d = glm::vec2(p.x, p.z) - glm::vec2(area.position.x, area.position.z);
  return glm::vec2(glm::dot(d, area.right()), glm::dot(d, area.forward()));
}

TEST(PaintedBays, HaveABorderAndTheirNumberStrokeByStroke) {
  struct Case {
    int number;
    std::size_t strokes;  // seven-segment strokes lit
  };
  // 8 lights all seven, 1 two, 10 two and six, 2024 five, six, five and four; none no number.
  const Case cases[] = {{8, 7}, {1, 2}, {10, 8}, {2024, 20}, {-1, 0}, {7, 3}};
  for (const Case& c : cases) {
    Log log;
    Bay bay{GroundRect{{10.0f, 0.0f, 20.0f}, 90.0f, {4.5f, 16.0f}}, c.number};
    RoadMesh mesh = paintBays({bay}, log);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(test::meshFault(mesh), "");
    EXPECT_EQ(mesh.triangles(Surface::BayPaint), 2 * (4 + c.strokes)) << c.number;
    const SurfaceRange& r = mesh.range(Surface::BayPaint);
    for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
      glm::vec2 at = local(bay.area, mesh.vertices[v].position);
      EXPECT_LE(std::abs(at.x), 2.25f + 1e-3f) << c.number;
      EXPECT_LE(std::abs(at.y), 8.0f + 1e-3f) << c.number;
      EXPECT_GT(mesh.vertices[v].position.y, 0.0f);
    }
  }
}

// Turned with the bay: the border runs along its heading, whichever that is.
TEST(PaintedBays, TurnWithTheirHeading) {
  Log log;
  GroundRect area{{0.0f, 0.0f, 0.0f}, 90.0f, {3.0f, 12.0f}};
  test::TopView paint(paintBays({Bay{area, -1}}, log),
                      [](Surface s) { return s == Surface::BayPaint; });
  // Facing +x, the long sides run along x, 1.5 m either side in z.
  EXPECT_TRUE(paint.covers({0.0f, 1.45f}));
  EXPECT_TRUE(paint.covers({5.5f, -1.45f}));
  EXPECT_TRUE(paint.covers({5.95f, 0.0f}));
  EXPECT_FALSE(paint.covers({0.0f, 0.0f})) << "the middle is bare without a number";
  EXPECT_FALSE(paint.covers({1.45f, 0.0f})) << "not turned";
}

// A stop's bay on the road lies over the centre line without fighting it for depth.
TEST(PaintedBays, LieAboveTheRoadsOtherPaint) {
  Log log;
  LaneGraph road = test::straightRoad();
  RoadMesh mesh =
      paintBays({Bay{GroundRect{{0.0f, 0.0f, 0.0f}, 0.0f, {4.5f, 16.0f}}, 3}}, log, &road);
  ASSERT_GT(mesh.triangles(Surface::BayPaint), 0u);
  ASSERT_GT(mesh.triangles(Surface::LaneMarking), 0u);
  float lines = mesh.vertices[mesh.range(Surface::LaneMarking).firstVertex].position.y;
  const SurfaceRange& r = mesh.range(Surface::BayPaint);
  for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
    EXPECT_GT(mesh.vertices[v].position.y, lines + 0.002f);
  }
}

TEST(PaintedBays, ThatAreBrokenAreLeftOutWithAnErrorLine) {
  const float nan = std::nanf("");
  const GroundRect broken[] = {{{0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 12.0f}},
                               {{0.0f, 0.0f, 0.0f}, 0.0f, {3.0f, -1.0f}},
                               {{nan, 0.0f, 0.0f}, 0.0f, {3.0f, 12.0f}},
                               {{0.0f, 0.0f, 0.0f}, nan, {3.0f, 12.0f}},
                               {{0.0f, 0.0f, 0.0f}, 0.0f, {3.0f, nan}}};
  for (const GroundRect& area : broken) {
    Log log;
    RoadMesh mesh = paintBays(
        {Bay{area, 4}, Bay{GroundRect{{20.0f, 0.0f, 0.0f}, 0.0f, {3.0f, 12.0f}}, -1}}, log);
    EXPECT_TRUE(
        log.contains("roads: a bay needs a finite position and heading and a size above 0"));
    EXPECT_EQ(mesh.triangles(Surface::BayPaint), 2u * 4u) << "the good bay's border only";
  }
}

}  // namespace
}  // namespace fb
