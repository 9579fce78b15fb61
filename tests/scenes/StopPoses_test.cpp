// City level 1's first stop as the game plays it: the bus parks in the bay, its doors slide
// open, the waiting passengers walk in swinging their legs, and each one aboard shows seated with
// its legs bent; the stop's beacon and bay mark show only while it is the route's target.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "look/Look.h"
#include "look/ModelPose.h"
#include "physics/ContactQueue.h"
#include "play/GameManager.h"
#include "poses/BusPose.h"
#include "poses/PersonPose.h"
#include "scenes/RouteGuidance.h"
#include "support/GameFixture.h"

namespace fb::test {
namespace {

// Degrees a figure's leg is swung forward (negative) or back about its hip.
float legSwing(GameObject& figure, const char* leg) {
  const ModelPose* pose = figure.getComponent<ModelPose>();
  const ModelPose::Turn* turn = pose ? pose->turnOf(leg) : nullptr;
  if (!turn) return 0.0f;
  glm::vec3 foot = turn->rotation * glm::vec3(0.0f, -1.0f, 0.0f);
  return glm::degrees(std::atan2(-foot.z, -foot.y));
}

class FirstStop : public GameFixture {
 protected:
  FirstStop() {
    start(0, 0, 0);
    frames(2);
  }
  // The bus parked in the bay and the player ready: the doors open.
  void arrive() {
    GameObject& b = bus();
    b.setActive(false);
    b.transform().setPositionAndRotation({0.0f, 0.0f, 20.0f}, yawRotation(0.0f));
    b.setActive(true);
    frames(1);
    engine.service<ContactQueue>().raiseTrigger(b, *object("ParkBus1").getComponent<Collider>());
    frames(1);
    GameManager::Instance()->GettingReadyStartClick();
    GameManager::Instance()->DoorControl();
  }
};

TEST_F(FirstStop, TheDoorsOpenAndEachPassengerWalksInAndSitsWithLegsBent) {
  GameObject& walker = object("Passenger1_1");
  ASSERT_NE(walker.getComponent<ModelPose>(), nullptr);
  EXPECT_EQ(legSwing(walker, "Leg_L"), 0.0f) << "waiting, standing";
  EXPECT_EQ(walker.getComponent<Look>()->model, "person");
  arrive();
  const BusPose& doors = *bus().getComponent<BusPose>();
  float widest = 0.0f;
  float fastest = 0.0f;
  for (int i = 0; i < 60 * 20 && !object("SeatedPassenger1").activeSelf(); ++i) {
    frames(1);
    if (walker.activeInHierarchy()) {
      widest = std::max(widest, std::abs(legSwing(walker, "Leg_L")));
      fastest = std::max(fastest, walker.getComponent<PersonPose>()->speed());
    }
  }
  EXPECT_EQ(doors.doorOpening(), 1.0f) << "open while they board";
  EXPECT_GT(fastest, 0.5f);
  EXPECT_GT(widest, 8.0f) << "the walker's legs swung";
  GameObject& seated = object("SeatedPassenger1");
  ASSERT_TRUE(seated.activeSelf()) << "the first passenger has sat down";
  frames(1);
  EXPECT_LT(legSwing(seated, "Leg_L"), -70.0f) << "thighs forward on the seat";
  EXPECT_LT(legSwing(seated, "Leg_R"), -70.0f);
  EXPECT_EQ(seated.getComponent<Look>()->model, "person");
}

TEST_F(FirstStop, TheBeaconAndBayMarkShowTheNextStopOnly) {
  EXPECT_TRUE(object("Beacon1").activeInHierarchy());
  EXPECT_FALSE(object("Beacon2").activeInHierarchy()) << "a later stop's beacon waits";
  const Look& beacon = *object("Beacon1").getComponent<Look>();
  EXPECT_EQ(beacon.shape, Look::Shape::Box);
  EXPECT_LT(beacon.color.a, 1.0f) << "see-through";
  EXPECT_EQ(beacon.size.y, RouteGuidance::kBeaconHeight);
  const Look& bay = *object("ParkBus1").getComponent<Look>();
  EXPECT_EQ(bay.shape, Look::Shape::Box);
  EXPECT_LT(bay.size.y, 0.1f) << "a mark on the road";
  EXPECT_GT(bay.size.z, 10.0f) << "as long as the bay";

  arrive();
  seconds(20.0);
  GameManager::Instance()->DoorControl();  // the doors shut: the route moves on
  seconds(3.0);
  EXPECT_FALSE(object("Beacon1").activeInHierarchy());
  EXPECT_TRUE(object("Beacon2").activeInHierarchy());
}

}  // namespace
}  // namespace fb::test
