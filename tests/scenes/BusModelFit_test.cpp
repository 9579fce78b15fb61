// Each bus's model against the bus the physics drives: as long and as tall as its collider (a
// snow plough apart), its origin on the road under the middle of the bus (as the bus object's
// is), its wheels of the tuning's radius and track, and its door where the passengers walk in.

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/Log.h"
#include "model/ModelLibrary.h"
#include "support/GameFixture.h"

namespace fb::test {
namespace {

glm::vec3 placeOf(const Model& model, const char* node) {
  const ModelNode* n = model.findNode(node);
  if (!n) return glm::vec3(-1000.0f);
  glm::vec3 at(0.0f);
  for (const ModelNode* p = n; p; p = p->parent < 0 ? nullptr : &model.nodes[p->parent]) {
    at += p->translation;  // the buses' nodes are only moved, not turned
  }
  return at;
}

TEST(BusModelFit, EachBusModelStandsOnTheRoadToItsBussSize) {
  Log log;
  ModelLibrary library(GameContent::defaultDir() / "models", log);
  for (const BusSpec& bus : GameFixture::content().buses.buses()) {
    SCOPED_TRACE(bus.name);
    const Model& model = library.get(bus.model);
    ASSERT_FALSE(model.isStandIn());
    const glm::vec3 size = model.bounds.max - model.bounds.min;
    const float half = 0.5f * bus.size.z;
    EXPECT_NEAR(model.bounds.min.z, -half, 0.01f * bus.size.z)
        << "its rear where the collider's is";
    EXPECT_GE(model.bounds.max.z, half - 0.01f * bus.size.z) << "its front too";
    EXPECT_LE(model.bounds.max.z, half + 0.6f) << "a snow plough out in front at most";
    EXPECT_NEAR(size.y, bus.size.y, 0.02f * bus.size.y) << "as tall";
    EXPECT_GE(size.x, bus.size.x - 0.01f);
    EXPECT_LE(size.x, bus.size.x + 0.6f) << "its mirrors out of the side at most";
    EXPECT_NEAR(model.bounds.min.y, 0.0f, 0.01f) << "its tyres on the road";
    const glm::vec3 left = placeOf(model, "Wheel_FL");
    const glm::vec3 right = placeOf(model, "Wheel_FR");
    EXPECT_NEAR(left.y, bus.vehicle.wheelRadius, 0.02f);
    EXPECT_NEAR(right.x - left.x, bus.vehicle.track, 0.05f) << "left on the left, a track apart";
    const glm::vec3 door = placeOf(model, "Door_Front");
    EXPECT_NEAR(door.x, bus.door.x, 0.05f) << "on the side the passengers board";
    EXPECT_NEAR(door.z, bus.door.z, 0.6f) << "about where they step in";
  }
}

}  // namespace
}  // namespace fb::test
