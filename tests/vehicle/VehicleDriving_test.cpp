// The bus on Bullet's raycast vehicle, driven through the player's controls on flat ground:
// riding height, throttle, brakes, steering, reverse, a stopped engine, mines under the wheels,
// freezing, the game's drag brake, a body made anew, and runs that repeat exactly.

#include <cstring>
#include <functional>

#include "engine/EngineFixture.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"
#include "vehicle/RoadGrip.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

constexpr float kKmh = 3.6f;
const glm::vec3 kBusSize{2.6f, 3.5f, 12.5f};
const glm::vec3 kStart{0.0f, 0.0f, -100.0f};

// A 12 t bus, made as the scene's bus fleet makes it, facing +z on a 300 m square of ground.
void buildGround(World& world) {
  GameObject& ground = world.create("Ground");
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<Collider>().size = {300.0f, 1.0f, 300.0f};
}

GameObject& buildBus(World& world, const VehicleTuning& tuning) {
  GameObject& bus = world.create("Bus");
  bus.transform().setPosition(kStart);
  RigidBody& body = bus.addComponent<RigidBody>();
  body.mass = 12000.0f;
  body.drag = 0.01f;
  body.centerOfMass = {0.0f, 0.9f, 0.0f};
  Collider& hull = bus.addComponent<Collider>();
  hull.size = kBusSize;
  hull.center = {0.0f, 0.45f + 0.5f * kBusSize.y, 0.0f};
  VehicleController& vehicle = bus.addComponent<VehicleController>();
  vehicle.tuning = tuning;
  return bus;
}

VehicleTuning busTuning() {
  VehicleTuning t;
  t.wheelBase = 0.6f * kBusSize.z;
  t.track = kBusSize.x - 0.4f;
  return t;
}

class Driving : public EngineTest {
 protected:
  Driving() {
    buildGround(world());
    bus = &buildBus(world(), busTuning());
    step(60);  // settles on its springs
  }

  void drive(float throttle, float steer, float brake, int steps) {
    VehicleInput::set({throttle, steer, brake});
    step(steps);
  }
  /// Forward speed in km/h (negative backing up).
  float speed() const { return glm::dot(body().velocity, bus->transform().forward()) * kKmh; }
  void setSpeed(float kmh) { body().velocity = bus->transform().forward() * (kmh / kKmh); }
  glm::vec3 position() const { return bus->transform().position(); }
  RigidBody& body() const { return *bus->getComponent<RigidBody>(); }
  VehicleController& vehicle() const { return *bus->getComponent<VehicleController>(); }
  float upright() const { return (bus->transform().rotation() * glm::vec3(0, 1, 0)).y; }

  GameObject* bus = nullptr;
};

TEST_F(Driving, RestsOnItsFourWheelsWithItsOriginOnTheGround) {
  step(60);
  EXPECT_NEAR(position().y, 0.0f, 0.03f) << "the cabin's floor stands where its paths expect it";
  EXPECT_NEAR(position().z, kStart.z, 0.01f) << "no creeping";
  EXPECT_GT(upright(), 0.9999f);
  EXPECT_TRUE(vehicle().grounded());
  ASSERT_EQ(vehicle().wheels.size(), 4u);
  for (const WheelContact& wheel : vehicle().wheels) {
    EXPECT_TRUE(wheel.grounded);
    ASSERT_TRUE(wheel.ground);
    EXPECT_EQ(wheel.ground->gameObject().name(), "Ground");
  }
}

TEST_F(Driving, FullThrottleReachesAPlausibleSpeedAndNoMore) {
  drive(1, 0, 0, 8 * 60);
  EXPECT_GT(speed(), 25.0f);
  EXPECT_LT(speed(), 55.0f) << "a bus, not a sports car";
  EXPECT_GT(position().z, kStart.z + 25.0f);
  EXPECT_NEAR(position().x, 0.0f, 0.05f) << "straight on";

  // A slow bus shows its top speed in a few seconds from rest (from above it only coasts down).
  vehicle().tuning.topSpeed = 20.0f;
  drive(0, 0, 1, 5 * 60);
  drive(1, 0, 0, 6 * 60);
  EXPECT_NEAR(speed(), 20.0f, 1.0f);
}

TEST_F(Driving, BrakesFromFiftyToAStopWithinTwentyFiveMetres) {
  setSpeed(50.0f);
  step();
  const float from = position().z;
  drive(0, 0, 1, 5 * 60);
  EXPECT_LT(std::abs(speed()), 0.2f);
  EXPECT_LT(position().z - from, 25.0f);
  EXPECT_GT(position().z - from, 12.0f) << "no harder than the tyres can";
  EXPECT_NEAR(position().x, 0.0f, 0.1f);
  EXPECT_GT(upright(), 0.999f);
}

// On a slippery road (the weather's share of the grip) full lock at speed turns the bus less:
// its tyres let it slide wide.
TEST_F(Driving, OnASlipperyRoadAFullTurnAtSpeedSlidesWide) {
  auto turned = [this] {
    bus->transform().setPositionAndRotation(kStart, glm::quat(1, 0, 0, 0));
    body().angularVelocity = glm::vec3(0.0f);
    setSpeed(40.0f);
    drive(0.3f, 1.0f, 0.0f, 2 * 60);
    return bus->transform().yawDegrees();
  };
  const float dry = turned();
  RoadGrip::set(0.3f);
  const float slippery = turned();
  RoadGrip::set(1.0f);
  EXPECT_LT(slippery, dry * 0.8f) << "dry " << dry << " degrees, slippery " << slippery;
}

TEST_F(Driving, LetGoItCoastsSlowlyToAStop) {
  setSpeed(30.0f);
  drive(0, 0, 0, 60);
  EXPECT_GT(speed(), 25.0f) << "engine braking is gentle";
  drive(0, 0, 0, 30 * 60);
  EXPECT_LT(std::abs(speed()), 0.1f);
}

TEST_F(Driving, TurnsToTheSideSteeredWithoutTippingOver) {
  struct Case {
    float steer;
    float yawFrom;
    float yawTo;
  };
  // Yaw grows clockwise seen from above: 90 faces +x, the right.
  for (const Case& c : {Case{1.0f, 20.0f, 180.0f}, Case{-1.0f, 180.0f, 340.0f}}) {
    bus->transform().setPositionAndRotation(kStart, glm::quat(1, 0, 0, 0));
    body().angularVelocity = glm::vec3(0.0f);
    setSpeed(30.0f);
    float lowest = 1.0f;
    VehicleInput::set({0.3f, c.steer, 0.0f});
    for (int i = 0; i < 3 * 60; ++i) {
      step();
      lowest = std::min(lowest, upright());
    }
    float yaw = bus->transform().yawDegrees();
    EXPECT_GT(yaw, c.yawFrom) << "steer " << c.steer;
    EXPECT_LT(yaw, c.yawTo) << "steer " << c.steer;
    EXPECT_GT(lowest, 0.99f) << "leans a little at most";
    EXPECT_TRUE(vehicle().grounded());
  }
}

// How far the bus slides sideways (degrees between its heading and its way) turning full lock
// from 40 km/h for a second, with or without the handbrake, and the speed it is left with.
TEST_F(Driving, TheHandbrakeLocksTheRearWheelsSoTheRearSlidesOut) {
  float slid[2] = {};
  float left[2] = {};
  for (int handbrake : {0, 1}) {
    bus->transform().setPositionAndRotation(kStart, glm::quat(1, 0, 0, 0));
    body().angularVelocity = glm::vec3(0.0f);
    setSpeed(40.0f);
    step();
    VehicleInput::set({0.0f, 1.0f, 0.0f, static_cast<float>(handbrake)});
    for (int i = 0; i < 60; ++i) {
      step();
      const glm::vec3 v = body().velocity;
      const glm::vec3 right = bus->transform().rotation() * glm::vec3(1, 0, 0);
      const float slip = std::atan2(std::abs(glm::dot(v, right)), speed() / kKmh);
      slid[handbrake] = std::max(slid[handbrake], glm::degrees(slip));
    }
    left[handbrake] = speed();
    EXPECT_GT(upright(), 0.99f) << "handbrake " << handbrake;
  }
  EXPECT_GT(slid[1], slid[0] + 5.0f) << slid[0] << " and " << slid[1] << " degrees";
  EXPECT_LT(left[1], left[0] - 5.0f) << "the locked wheels slow it";
}

TEST_F(Driving, ReverseThrottleBrakesFirstThenBacksUpAtReverseSpeed) {
  setSpeed(20.0f);
  drive(-1, 0, 0, 30);
  EXPECT_GT(speed(), 0.0f) << "still rolling forward, braking";
  EXPECT_LT(speed(), 18.0f);
  drive(-1, 0, 0, 8 * 60);
  EXPECT_LT(speed(), -5.0f) << "backing up";
  EXPECT_GT(speed(), -vehicle().tuning.reverseTopSpeed - 1.0f);
  // Forward throttle while rolling back brakes it too.
  drive(1, 0, 0, 20);
  EXPECT_LT(speed(), 0.0f);
  EXPECT_GT(speed(), -vehicle().tuning.reverseTopSpeed + 2.0f);
}

TEST_F(Driving, AStoppedEngineNoLongerPullsButTheBusStillBrakes) {
  drive(1, 0, 0, 3 * 60);
  const float before = speed();
  vehicle().stopEngine();
  EXPECT_FALSE(vehicle().engineRunning());
  drive(1, 0, 0, 60);
  EXPECT_LT(speed(), before) << "the throttle does nothing";
  EXPECT_GT(speed(), 0.5f * before) << "it rolls on";
  drive(1, 0, 1, 5 * 60);
  EXPECT_LT(std::abs(speed()), 0.2f);
}

// What the sound and the dials read: the engine's speed, gear, load and shifts, step by step.
TEST_F(Driving, TheEngineStateFollowsTheDriveAndAFrozenBusIdles) {
  const VehicleTuning& t = vehicle().tuning;
  EXPECT_EQ(vehicle().engine().gear, 0) << "standing, in neutral";
  EXPECT_NEAR(vehicle().engine().rpm, t.idleRpm, 1.0f);
  int gear = 0;
  int cut = 0;
  for (int i = 0; i < 10 * 60; ++i) {
    drive(1, 0, 0, 1);
    const EngineState& e = vehicle().engine();
    EXPECT_GE(e.gear, gear);
    EXPECT_LE(e.rpm, t.maxRpm);
    cut += e.load == 0.0f ? 1 : 0;
    gear = e.gear;
  }
  EXPECT_GE(gear, 3);
  EXPECT_EQ(vehicle().engine().shifts, gear - 1);
  EXPECT_NEAR(cut, (gear - 1) * t.shiftTime * 60.0f, gear) << "steps the pull was cut shifting";
  body().isKinematic = true;
  step(60);
  EXPECT_EQ(vehicle().engine().gear, 0);
  EXPECT_NEAR(vehicle().engine().rpm, t.idleRpm, 1.0f);
  body().isKinematic = false;
  vehicle().stopEngine();
  step(60);
  EXPECT_NEAR(vehicle().engine().rpm, 0.0f, 1.0f);
}

TEST_F(Driving, FreezingHoldsItWhereItStandsAndReleasingLetsItDriveOn) {
  drive(1, 0, 0, 3 * 60);
  body().isKinematic = true;
  step();
  const glm::vec3 held = position();
  drive(1, 0.5f, 0, 30);
  EXPECT_EQ(position(), held);
  EXPECT_EQ(body().velocity, glm::vec3(0.0f));
  body().isKinematic = false;
  drive(1, 0, 0, 2 * 60);
  EXPECT_GT(speed(), 5.0f) << "drives on from a standstill";
  EXPECT_GT(position().z, held.z + 1.5f);
}

TEST_F(Driving, TheGamesDragBrakeStopsItAtOnceAndLetsGoAgain) {
  drive(1, 0, 0, 5 * 60);
  ASSERT_GT(speed(), 15.0f);
  body().drag = 1000.0f;
  drive(1, 0, 0, 2);
  EXPECT_LT(std::abs(speed()), 0.5f);
  drive(1, 0, 0, 60);
  EXPECT_LT(std::abs(speed()), 0.5f) << "held while the drag lasts, throttle or not";
  EXPECT_NEAR(position().y, 0.0f, 0.03f) << "held on its springs, not sunk through them";
  body().drag = 0.01f;
  drive(1, 0, 0, 60);
  EXPECT_GT(speed(), 3.0f);
}

/// Counts the collisions that reach the bus.
class CrashProbe final : public Behaviour<CrashProbe> {
 public:
  static ClassInfo describe() { return ClassInfo("CrashProbe"); }
  int crashes = 0;
  void onCollisionStart(const Collision& /*collision*/) override { ++crashes; }
};

// A checkpoint restart puts the bus 5 m up; the game counts every collision as a crash.
TEST_F(Driving, DroppedFromFiveMetresItLandsOnItsSpringsWithoutItsBodyTouching) {
  CrashProbe& probe = bus->addComponent<CrashProbe>();
  bus->transform().setPosition(kStart + glm::vec3(0.0f, 5.0f, 0.0f));
  body().velocity = glm::vec3(0.0f);
  step(4 * 60);
  EXPECT_EQ(probe.crashes, 0);
  EXPECT_NEAR(position().y, 0.0f, 0.03f);
  EXPECT_GT(upright(), 0.9999f);
}

TEST_F(Driving, ABodyMadeAnewGetsAVehicleAnewAndDrivesOn) {
  drive(1, 0, 0, 60);
  Collider& hull = *bus->getComponent<Collider>();
  hull.setEnabled(false);
  const std::vector<WheelContact> kept = vehicle().wheels;
  step(5);
  EXPECT_EQ(vehicle().wheels.size(), kept.size()) << "without a body the wheels stay as they were";
  hull.setEnabled(true);
  drive(1, 0, 0, 2 * 60);
  EXPECT_TRUE(vehicle().grounded());
  EXPECT_GT(speed(), 5.0f);
}

TEST_F(Driving, AWheelOnAMineSetsItOffEveryStepItStaysThere) {
  // A flat plate, as the game lays them, under the front left wheel.
  const VehicleTuning& t = vehicle().tuning;
  GameObject& mine = world().create("Mine");
  mine.setTag("Landmine");
  mine.transform().setPosition(kStart + glm::vec3(-0.5f * t.track, 0.0f, 0.5f * t.wheelBase));
  Collider& plate = mine.addComponent<Collider>();
  plate.size = {1.2f, 0.08f, 1.2f};
  plate.center = {0.0f, 0.04f, 0.0f};
  MineProbe& probe = mine.addComponent<MineProbe>();
  step(30);
  const int settled = probe.blasts;
  EXPECT_GT(settled, 0);
  step(10);
  EXPECT_EQ(probe.blasts, settled + 10) << "one wheel on it: one blast a step";
  EXPECT_EQ(vehicle().wheels[0].ground.get(), &plate);
  EXPECT_NE(vehicle().wheels[1].ground.get(), &plate);
  drive(1, 0, 0, 6 * 60);
  const int passed = probe.blasts;
  step(10);
  EXPECT_EQ(probe.blasts, passed) << "driven off it";
  EXPECT_GT(passed, settled + 10) << "the rear wheel rolled over it too";
}

// The same controls from the same start, in a fresh game each time.
std::vector<glm::vec3> drivenRun() {
  GameEngine engine;
  buildGround(engine.world());
  GameObject& bus = buildBus(engine.world(), busTuning());
  const DriveInput plan[] = {{0, 0, 0}, {1, 0, 0}, {0.6f, 0.8f, 0}, {-1, -0.5f, 0}, {0, 0, 1}};
  std::vector<glm::vec3> positions;
  for (const DriveInput& input : plan) {
    VehicleInput::set(input);
    for (int i = 0; i < 120; ++i) {
      engine.frame(kDt);
      positions.push_back(bus.transform().position());
    }
  }
  return positions;
}

TEST(DrivingRuns, RepeatBitForBit) {
  std::vector<glm::vec3> first = drivenRun();
  std::vector<glm::vec3> second = drivenRun();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(glm::vec3)), 0);
  EXPECT_GT(glm::distance(first.front(), first.back()), 3.0f) << "it went somewhere";
}

}  // namespace
}  // namespace fb::test
