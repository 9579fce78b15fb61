// A model's copies go into the frame's batches one a part (a primitive in its material), so a
// row of trees is one draw a part; each copy stands where its node puts it with the object's
// pose applied, tinted on the livery alone, its lamps lit as the pose says.

#include "window/ModelBatcher.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/Look.h"
#include "look/ModelPose.h"
#include "model/Model.h"
#include "window/DrawBatches.h"
#include "window/DrawParts.h"

namespace fb::test {
namespace {

// A right triangle with legs of 1 m, flat in z. Its box runs from the origin to (1, 1, 0), so half
// the diagonal is about 0.7 m, the radius the test of small parts counts on.
ModelPrimitive triangle(int material) {
  ModelPrimitive p;
  p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  p.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  p.indices = {0, 1, 2};
  p.material = material;
  p.bounds.add(glm::vec3(0.0f));
  p.bounds.add(glm::vec3(1.0f, 1.0f, 0.0f));
  return p;
}

// The name matters as much as the values: "livery" is the one that takes the object's colour, and
// a pose switches a lamp by its material's name.
ModelMaterial material(const char* name, glm::vec3 emissive = glm::vec3(0.0f), bool blend = false) {
  ModelMaterial m;
  m.name = name;
  m.emissive = emissive;
  m.blend = blend;
  return m;
}

// A small bus: a body of paint and glass, and a wheel under it carrying a brake lamp.
Model smallBus() {
  // Materials, meshes and nodes refer to each other by index, so their order counts: the body's
  // mesh 0 holds paint and glass, the wheel's mesh 1 holds the lamp. That makes three parts in
  // all.
  Model model;
  model.name = "small_bus";
  model.materials = {material("livery"), material("glass", {}, true),
                     material("lamp_brake", {1, 0, 0})};
  model.meshes.resize(2);
  model.meshes[0].primitives = {triangle(0), triangle(1)};
  model.meshes[1].primitives = {triangle(2)};
  ModelNode body;
  body.name = "Body";
  body.translation = {0, 1, 0};
  body.mesh = 0;
  // The link is held on both sides: the body lists node 1 as its child, the wheel names node 0 as
  // its parent, and only the body is a root.
  body.children = {1};
  ModelNode wheel;
  wheel.name = "Wheel_FL";
  wheel.parent = 0;
  wheel.translation = {1, -0.5f, 2};
  wheel.rotation = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
  wheel.scale = glm::vec3(0.5f);
  wheel.mesh = 1;
  model.nodes = {body, wheel};
  model.roots = {0};
  // Set by hand and wider than the triangles, so the test of the bounds checks against this box,
  // not against the geometry.
  model.bounds.add(glm::vec3(-1.0f));
  model.bounds.add(glm::vec3(2.0f, 3.0f, 3.0f));
  return model;
}

// Scales first, then turns, then moves, which is the order a node's own values are expected to be
// applied in.
glm::mat4 trs(glm::vec3 t, glm::quat r, glm::vec3 s) {
  return glm::scale(glm::translate(glm::mat4(1.0f), t) * glm::mat4_cast(r), s);
}

// glm matrices are indexed by column first, so a[3] is the translation.
void expectNear(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r)
      EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << " row " << r;
  }
}

// The engine's world owns the Look; the fixture only points at it. Tests add a ModelPose to the
// same object when they need one.
class ModelBatcherTest : public ::testing::Test {
 protected:
  ModelBatcherTest() {
    look = &engine.world().create("Bus").addComponent<Look>();
    look->model = "small_bus";
    look->color = {0.2f, 0.4f, 0.8f, 1.0f};
  }
  GameEngine engine;
  Model model = smallBus();
  Look* look;
  DrawParts parts;
  DrawBatches view;
  ModelBatcher batcher;
};

TEST_F(ModelBatcherTest, TwoObjectsOfOneModelAreOneBatchAPartWithTwoCopies) {
  const glm::mat4 here = glm::translate(glm::mat4(1.0f), {5, 0, 0});
  const glm::mat4 there = glm::translate(glm::mat4(1.0f), {-5, 0, 9});
  // The braces list the batches to fill, the view's first and the shadow's second; here there is
  // only the view.
  batcher.add(model, ModelDraw{look, nullptr, here, 1}, parts, {&view});
  batcher.add(model, ModelDraw{look, nullptr, there, 2}, parts, {&view});
  ASSERT_EQ(view.used().size(), 3u) << "paint, glass and lamp: three parts, three draws";
  for (int part : view.used()) {
    ASSERT_EQ(view.of(part).size(), 2u);
    EXPECT_EQ(view.of(part)[0].id, 1u);
    EXPECT_EQ(view.of(part)[1].id, 2u);
  }
  // Six shapes are there from the start and the model adds three parts; the second copy finds them
  // made and adds none.
  EXPECT_EQ(parts.made().size(), 6u + 3u) << "the shapes, then the model's parts, made once";
  // The two numbers are the mesh and the primitive within it: (0, 0) is paint, (0, 1) glass and
  // (1, 0) the lamp.
  const int paint = parts.model(model, 0, 0);
  expectNear(view.of(paint)[0].model, here * trs({0, 1, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1)));
}

TEST_F(ModelBatcherTest, APosedNodeCarriesItsTurnAndShiftUnderItsParent) {
  ModelPose& pose = look->gameObject().addComponent<ModelPose>();
  const glm::quat roll = glm::angleAxis(1.2f, glm::vec3(1, 0, 0));
  pose.turn("Wheel_FL", roll, {0, 0.1f, 0});
  const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), {3, 0, 4}), 0.7f, {0, 1, 0});
  batcher.add(model, ModelDraw{look, &pose, at, 1}, parts, {&view});
  const ModelNode& wheel = model.nodes[1];
  const glm::mat4 body = trs({0, 1, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1));
  // The shift is added to the node's translation, in its parent's space, so the wheel's y goes
  // from -0.5 to -0.4. The turn stands to the right of the node's own rotation, so it rolls the
  // wheel about its own axis after the pose, not about the parent's.
  const glm::mat4 expected =
      at * body *
      trs(wheel.translation + glm::vec3(0, 0.1f, 0), wheel.rotation * roll, wheel.scale);
  const auto& lamp = view.of(parts.model(model, 1, 0));
  ASSERT_EQ(lamp.size(), 1u);
  expectNear(lamp[0].model, expected);
  SCOPED_TRACE("the body is not turned");
  expectNear(view.of(parts.model(model, 0, 0))[0].model, at * body);
}

TEST_F(ModelBatcherTest, TheLiveryAloneIsTintedAndALampGlowsAsThePoseSays) {
  // The first copy is added before a pose exists and the second with one, so both cases lie side
  // by side in the same batch, at 0 and 1.
  batcher.add(model, ModelDraw{look, nullptr, glm::mat4(1.0f), 1}, parts, {&view});
  ModelPose& pose = look->gameObject().addComponent<ModelPose>();
  pose.light("lamp_brake", false);
  batcher.add(model, ModelDraw{look, &pose, glm::mat4(1.0f), 2}, parts, {&view});
  const auto& paint = view.of(parts.model(model, 0, 0));
  const auto& glass = view.of(parts.model(model, 0, 1));
  const auto& lamp = view.of(parts.model(model, 1, 0));
  EXPECT_EQ(paint[0].color, glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
  // White means untinted: the object's colour must not reach the glass or the lamp.
  EXPECT_EQ(glass[0].color, glm::vec4(1.0f));
  EXPECT_EQ(lamp[0].color, glm::vec4(1.0f));
  EXPECT_EQ(lamp[0].lit, 1.0f) << "no pose: as the file says";
  EXPECT_EQ(lamp[1].lit, 0.0f) << "the pose put the brake lamp out";
  EXPECT_TRUE(parts[parts.model(model, 0, 1)].blend) << "glass is drawn see-through";
}

// A node scaled by a negative factor winds its faces the other way round on the screen: its
// part is drawn with both sides, that frame only.
TEST_F(ModelBatcherTest, AMirroredNodesPartIsDrawnWithBothSides) {
  // One negative factor out of three turns the determinant negative, which is what reverses the
  // winding.
  model.nodes[1].scale = {-0.5f, 0.5f, 0.5f};
  batcher.add(model, ModelDraw{look, nullptr, glm::mat4(1.0f), 1}, parts, {&view});
  EXPECT_TRUE(view.isMirrored(parts.model(model, 1, 0)));
  EXPECT_FALSE(view.isMirrored(parts.model(model, 0, 0)));
  // The mark lasts until the batches are cleared; without this the wheel would still count as
  // mirrored from the frame before.
  view.clear();
  model.nodes[1].scale = glm::vec3(0.5f);
  batcher.add(model, ModelDraw{look, nullptr, glm::mat4(1.0f), 1}, parts, {&view});
  EXPECT_FALSE(view.isMirrored(parts.model(model, 1, 0)));
}

// A part a pixel across is left out; the same part nearer is drawn.
TEST_F(ModelBatcherTest, APartTooSmallForItsDistanceIsLeftOut) {
  // The eye, and the least radius a part may have for each metre of distance. At 300 m that is
  // 0.002 * 300 = 0.6 m: the body's 0.7 m passes, while the wheel, scaled by a half to about 0.35
  // m, does not.
  const PartDetail detail{glm::vec3(0.0f), 0.002f};
  const glm::mat4 far = glm::translate(glm::mat4(1.0f), {0, 0, 300});
  batcher.add(model, ModelDraw{look, nullptr, far, 1}, parts, {&view}, detail);
  EXPECT_EQ(view.of(parts.model(model, 0, 0)).size(), 1u)
      << "the body, 0.7 m in radius, shows at 300 m";
  EXPECT_TRUE(view.of(parts.model(model, 1, 0)).empty()) << "the wheel's lamp, half that, not";
  // The far copy left nothing in the lamp's batch, so the single copy counted is this near one.
  batcher.add(model, ModelDraw{look, nullptr, glm::mat4(1.0f), 2}, parts, {&view}, detail);
  EXPECT_EQ(view.of(parts.model(model, 1, 0)).size(), 1u) << "near the camera it shows";
}

TEST_F(ModelBatcherTest, TheShadowsBatchesTakeTheSameCopies) {
  DrawBatches shadow;
  // A null entry is skipped, so an object out of the view can still cast its shadow. The three
  // copies are one for each part.
  batcher.add(model, ModelDraw{look, nullptr, glm::mat4(1.0f), 1}, parts, {nullptr, &shadow});
  EXPECT_TRUE(view.used().empty()) << "out of the view";
  EXPECT_EQ(shadow.copies(), 3u);
}

// The sphere must grow with the object's scale: the box's half diagonal is about 3.2 m, so at a
// scale of 3 one round its middle needs about 9.6 m.
TEST(ModelBatcher, TheBoundsHoldTheModelWhereverItIsPlacedAndScaled) {
  Model model = smallBus();
  const glm::mat4 at = glm::scale(
      glm::rotate(glm::translate(glm::mat4(1.0f), {10, 0, -4}), 2.0f, {0, 1, 0}), glm::vec3(3.0f));
  glm::vec3 centre;
  float radius = 0.0f;
  ModelBatcher::bounds(model, at, centre, radius);
  for (glm::vec3 corner :
       {glm::vec3(-1), glm::vec3(2, 3, 3), glm::vec3(-1, 3, 3), glm::vec3(2, -1, -1)}) {
    EXPECT_LE(glm::length(glm::vec3(at * glm::vec4(corner, 1.0f)) - centre), radius);
  }
}

// Parts sort as a software rasteriser draws them cheapest: solids nearest first, see-through
// ones farthest first, each part's copies in the same sense.
TEST(DrawBatches, SolidsComeNearestFirstSeeThroughOnesFarthestFirst) {
  DrawParts parts;
  DrawBatches batches;
  // The eye is put at the origin below, so z is also the copy's distance from it.
  auto at = [](float z) {
    return DrawInstance{glm::translate(glm::mat4(1.0f), {0, 0, z}), glm::vec4(1.0f), 1.0f, 0};
  };
  // The flag picks the see-through variant, which is a part of its own with its own index.
  const int cube = DrawParts::shape(MeshKind::Cube, false);
  const int ball = DrawParts::shape(MeshKind::Sphere, false);
  const int glassCube = DrawParts::shape(MeshKind::Cube, true);
  const int glassBall = DrawParts::shape(MeshKind::Sphere, true);
  batches.add(cube, at(30));
  batches.add(cube, at(10));
  batches.add(ball, at(20));
  batches.add(glassCube, at(5));
  batches.add(glassCube, at(40));
  batches.add(glassBall, at(25));
  // A part is placed by its best copy: the solid cube by 10, ahead of the ball's 20, and the glass
  // cube by 40, ahead of the glass ball's 25.
  batches.order(glm::vec3(0.0f), parts);
  EXPECT_EQ(batches.solid(), (std::vector<int>{cube, ball}));
  EXPECT_EQ(batches.seeThrough(), (std::vector<int>{glassCube, glassBall}));
  // Added as 30 then 10, the cube's copies have changed places; the glass cube's 5 and 40 have
  // too, the other way round.
  EXPECT_EQ(batches.of(cube)[0].model[3].z, 10.0f);
  EXPECT_EQ(batches.of(glassCube)[0].model[3].z, 40.0f);
  batches.clear();
  EXPECT_TRUE(batches.used().empty());
  EXPECT_TRUE(batches.of(cube).empty());
}

}  // namespace
}  // namespace fb::test
