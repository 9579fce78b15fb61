// A bus of the garage, built as the driving scenes build it and driven on flat ground: its
// model's wheels roll with the distance it covers and the front ones steer with it, its brake
// lamps light while it brakes and not while it cruises, its reversing lamp while it backs up.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "content/GameContent.h"
#include "host/GameEngine.h"
#include "look/ModelPose.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "scenes/BusFleet.h"
#include "support/GameFixture.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {
namespace {

constexpr double kDt = 1.0 / 60.0;

class DrivenBus : public ::testing::Test {
 protected:
  DrivenBus() {
    auto grid = std::make_shared<HeightGrid>();
    grid->columns = grid->rows = 9;
    grid->spacing = 250.0f;
    grid->heights.assign(81, 0.0f);
    Collider& ground = engine.world().create("Ground").addComponent<Collider>();
    ground.shape = ShapeKind::HeightField;
    ground.heightGrid = grid;
    SceneKit kit(engine.world());
    bus =
        BusFleet::build(kit, test::GameFixture::content().buses, kit.object("Explosion"))[0].get();
    bus->transform().setPosition({0.0f, 0.0f, -900.0f});
    bus->setActive(true);
    frames(60);
  }
  ~DrivenBus() override { VehicleInput::set({}); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  const ModelPose& pose() const { return *bus->getComponent<ModelPose>(); }
  const VehicleController& wheels() const { return *bus->getComponent<VehicleController>(); }
  // A wheel node's steering (its axle turned about the vertical), in radians.
  float steering(const char* node) const {
    const ModelPose::Turn* turn = pose().turnOf(node);
    if (!turn) return 0.0f;
    glm::vec3 axle = turn->rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(-axle.z, axle.x);
  }
  // A rear wheel node's roll about its axle, in radians.
  float roll(const char* node) const {
    const ModelPose::Turn* turn = pose().turnOf(node);
    if (!turn) return 0.0f;
    glm::vec3 up = turn->rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return std::atan2(up.z, up.y);
  }

  GameEngine engine;
  GameObject* bus = nullptr;
};

TEST_F(DrivenBus, ItsWheelsRollWithTheDistanceDriven) {
  const float radius = wheels().tuning.wheelRadius;
  const float startZ = bus->transform().position().z;
  const float startRoll = wheels().wheels[2].rolled;
  VehicleInput::set({1.0f, 0.0f, 0.0f});
  float last = startRoll;
  for (int second = 0; second < 6; ++second) {
    frames(60);
    EXPECT_GT(wheels().wheels[2].rolled, last) << "it keeps turning forwards";
    last = wheels().wheels[2].rolled;
  }
  const float driven = bus->transform().position().z - startZ;
  ASSERT_GT(driven, 10.0f);
  EXPECT_NEAR((last - startRoll) * radius, driven, 0.05f * driven)
      << "a wheel turns once for each of its circumferences driven";
  // What the model shows is the wheel's own turn, seen one frame late at most.
  const float shown = roll("Wheel_RL");
  EXPECT_NEAR(std::remainder(shown - last, 2.0f * 3.14159265f), 0.0f, 0.15f);
  EXPECT_NE(pose().turnOf("Wheel_MR"), nullptr) << "a middle axle rolls as the rear";
}

TEST_F(DrivenBus, ItsFrontWheelsSteerWithItAndTheRearOnesDoNot) {
  VehicleInput::set({0.3f, 1.0f, 0.0f});
  frames(60);
  const float steer = wheels().steerAngle();
  ASSERT_GT(steer, 0.1f);
  EXPECT_NEAR(steering("Wheel_FL"), steer, 0.02f) << "to the right";
  EXPECT_NEAR(steering("Wheel_FR"), steer, 0.02f);
  EXPECT_NEAR(steering("Wheel_RL"), 0.0f, 1e-4f);
  VehicleInput::set({0.3f, -1.0f, 0.0f});
  frames(90);
  EXPECT_LT(steering("Wheel_FL"), -0.1f) << "and to the left";
}

TEST_F(DrivenBus, ItsBrakeLampsLightWhileItBrakesAndItsReversingLampWhileItBacksUp) {
  VehicleInput::set({0.8f, 0.0f, 0.0f});
  frames(240);
  EXPECT_FALSE(pose().lit("lamp_brake")) << "cruising";
  EXPECT_FALSE(pose().lit("lamp_reverse"));
  EXPECT_FALSE(pose().lit("lamp_head")) << "until the driver switches them on";
  VehicleInput::setSignals(BusSignals{true, Indicator::Off, false});
  frames(1);
  EXPECT_TRUE(pose().lit("lamp_head"));
  VehicleInput::set({0.0f, 0.0f, 1.0f});
  frames(2);
  EXPECT_TRUE(pose().lit("lamp_brake")) << "on the brake pedal";
  VehicleInput::set({0.0f, 0.0f, 0.0f});
  frames(2);
  EXPECT_FALSE(pose().lit("lamp_brake")) << "rolling with no pedal";
  VehicleInput::set({-1.0f, 0.0f, 0.0f});
  frames(2);
  EXPECT_TRUE(pose().lit("lamp_brake")) << "reverse throttle while rolling forward brakes";
  frames(600);
  EXPECT_LT(glm::dot(bus->getComponent<RigidBody>()->velocity, bus->transform().forward()), -0.5f);
  EXPECT_TRUE(pose().lit("lamp_reverse")) << "backing up";
  EXPECT_FALSE(pose().lit("lamp_brake"));
}

}  // namespace
}  // namespace fb
