#include "model/AxisMirror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "model/ModelTesting.h"
#include "window/CameraRig.h"

namespace fb {
namespace {

using test::GlbBuilder;

// The signed area a triangle covers on the screen of the window's camera at `eye`, looking at
// the triangle's middle: above 0 it winds counter-clockwise there, as GL's front faces do.
float screenArea(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& eye) {
  CameraShot shot;
  shot.eye = eye;
  shot.target = (a + b + c) / 3.0f;
  const glm::mat4 toClip = shot.projection(1.0f) * shot.view();
  auto onScreen = [&](const glm::vec3& p) {
    const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
    return glm::vec2(clip) / clip.w;
  };
  const glm::vec2 sa = onScreen(a);
  const glm::vec2 sb = onScreen(b);
  const glm::vec2 sc = onScreen(c);
  return (sb.x - sa.x) * (sc.y - sa.y) - (sc.x - sa.x) * (sb.y - sa.y);
}

// Every triangle of a primitive, seen from 5 m out along its normal.
void expectFrontFacesOutward(const ModelPrimitive& p) {
  for (std::size_t i = 0; i < p.indices.size(); i += 3) {
    const glm::vec3 a = p.positions[p.indices[i]];
    const glm::vec3 b = p.positions[p.indices[i + 1]];
    const glm::vec3 c = p.positions[p.indices[i + 2]];
    const glm::vec3 eye = (a + b + c) / 3.0f + 5.0f * p.normals[p.indices[i]];
    EXPECT_GT(screenArea(a, b, c, eye), 0.0f) << "triangle " << i / 3;
  }
}

TEST(AxisMirror, PutsATriangleAtPlusXAtMinusX) {
  GlbBuilder b;
  b.node("Body", b.triangle("body", glm::vec3(2.0f, 0.0f, 0.0f)));
  Log log;
  const Model model = test::load(b.glb(), log);
  const ModelPrimitive& p = model.meshes[0].primitives[0];
  EXPECT_EQ(p.positions[0], glm::vec3(-2.0f, 0.0f, 0.0f));
  EXPECT_EQ(p.positions[1], glm::vec3(-3.0f, 0.0f, 0.0f));
  EXPECT_EQ(p.positions[2], glm::vec3(-2.0f, 1.0f, 0.0f));
  EXPECT_EQ(model.bounds.min, glm::vec3(-3.0f, 0.0f, 0.0f));
  EXPECT_EQ(model.bounds.max, glm::vec3(-2.0f, 1.0f, 0.0f));
}

// glTF's front faces wind counter-clockwise seen from outside. The mirror keeps every point
// where the viewer sees it, so the triangle's order is kept and it still winds
// counter-clockwise on the window's left-handed screen: it stays a front face, not culled.
// Reversing the order as well would turn every model inside out.
TEST(AxisMirror, KeepsAFrontFaceFrontOnTheWindowsScreen) {
  GlbBuilder b;
  b.node("Body", b.triangle("body"));
  Log log;
  const ModelPrimitive p = test::load(b.glb(), log).meshes[0].primitives[0];
  EXPECT_EQ(p.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(p.normals[0], glm::vec3(0.0f, 0.0f, 1.0f));
  expectFrontFacesOutward(p);
  // From behind, the same triangle is a back face.
  EXPECT_LT(screenArea(p.positions[0], p.positions[1], p.positions[2], {0.0f, 0.3f, -5.0f}), 0.0f);
}

TEST(AxisMirror, KeepsTheMadeUpNormalsOutward) {
  GlbBuilder b;
  const int positions = b.vec3s({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
  b.node("Wedge", b.mesh("wedge", positions, -1, b.indices({0, 1, 2, 0, 3, 1, 0, 2, 3}), -1));
  Log log;
  expectFrontFacesOutward(test::load(b.glb(), log).meshes[0].primitives[0]);
}

TEST(AxisMirror, TurnsANodeTheMirroredWay) {
  GlbBuilder b = test::oneTriangle();
  // A quarter turn about y: in glTF the model's front, +z, then faces +x.
  b.json["nodes"][0]["rotation"] = {0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5)};
  b.json["nodes"][0]["translation"] = {1.5, 0.25, -2.0};
  Log log;
  const ModelNode node = test::load(b.glb(), log).nodes[0];
  const glm::vec3 front = node.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(front.x, -1.0f, 1e-6f);
  EXPECT_NEAR(front.z, 0.0f, 1e-6f);
  // Any point: turned in glTF then mirrored lands where mirrored then turned does.
  const glm::vec3 gltfPoint(0.3f, 0.7f, 1.1f);
  const glm::quat gltfTurn(std::sqrt(0.5f), 0.0f, std::sqrt(0.5f), 0.0f);
  const glm::vec3 turnedThenMirrored = AxisMirror::point(gltfTurn * gltfPoint);
  const glm::vec3 mirroredThenTurned = node.rotation * AxisMirror::point(gltfPoint);
  EXPECT_NEAR(glm::distance(turnedThenMirrored, mirroredThenTurned), 0.0f, 1e-6f);
  EXPECT_EQ(node.translation, glm::vec3(-1.5f, 0.25f, -2.0f));
}

TEST(AxisMirror, MirrorsAMatrixOnBothSides) {
  const glm::quat turn = glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.2f, 1.0f, -0.4f)));
  const glm::mat4 m = glm::mat4_cast(turn);
  const glm::mat4 mirrored = AxisMirror::matrix(m);
  const glm::mat4 expected = glm::mat4_cast(AxisMirror::rotation(turn));
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      EXPECT_NEAR(mirrored[column][row], expected[column][row], 1e-6f);
    }
  }
}

TEST(AxisMirror, StandInBoxStandsOnTheOriginItsFacesOutward) {
  const Model box = Model::standIn();
  EXPECT_TRUE(box.isStandIn());
  EXPECT_EQ(box.bounds.min, glm::vec3(-0.5f, 0.0f, -0.5f));
  EXPECT_EQ(box.bounds.max, glm::vec3(0.5f, 1.0f, 0.5f));
  ASSERT_EQ(box.meshes[0].primitives[0].indices.size(), 36u);
  expectFrontFacesOutward(box.meshes[0].primitives[0]);
  EXPECT_EQ(box.findNode("standin"), &box.nodes[0]);
  EXPECT_EQ(box.materials[0].name, "standin");
}

}  // namespace
}  // namespace fb
