// The autopilot's path follower driving a real bus (Bullet's raycast vehicle) on flat ground:
// it steers onto its line, keeps the bus's middle on it through a bend, slows before a corner
// and stops at a point.

#include "autopilot/PathFollower.h"

#include <cmath>
#include <vector>

#include "autopilot/BusShape.h"
#include "engine/EngineFixture.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

// The garage's first bus.
const glm::vec3 kBusSize{2.5f, 3.1f, 10.5f};

// Sets up flat ground and a bus, then closes the loop between follower and vehicle. Positions are
// in plan view: a vec2 holds the world's x and z, so `position.y` in the tests is the distance
// north.
class Following : public EngineTest {
 protected:
  Following() {
    GameObject& ground = world().create("Ground");
    // The slab is 1 m thick and centred at -0.5, which puts its top at height 0, where putBus
    // places the bus.
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<Collider>().size = {400.0f, 1.0f, 400.0f};
  }

  void putBus(glm::vec2 at, float yaw) {
    bus = &world().create("Bus");
    bus->transform().setPositionAndRotation({at.x, 0.0f, at.y}, yawRotation(yaw));
    RigidBody& body = bus->addComponent<RigidBody>();
    body.mass = 8500.0f;
    body.drag = 0.01f;
    body.centerOfMass = {0.0f, 0.9f, 0.0f};
    Collider& hull = bus->addComponent<Collider>();
    hull.size = kBusSize;
    // The hull's underside is 0.45 m up, leaving room for the wheels: for a 3.1 m high bus the
    // centre is at 2.0 m and the roof at 3.55 m.
    hull.center = {0.0f, 0.45f + 0.5f * kBusSize.y, 0.0f};
    VehicleController& vehicle = bus->addComponent<VehicleController>();
    vehicle.tuning.engineForce = 25500.0f;  // in first gear
    vehicle.tuning.topSpeed = 52.0f;
    vehicle.tuning.brakeForce = 45000.0f;
    vehicle.tuning.maxSteerAngle = 38.0f;
    vehicle.tuning.wheelBase = 0.6f * kBusSize.z;
    vehicle.tuning.track = kBusSize.x - 0.4f;
    step(30);  // settles on its springs
    // The shape is taken from the vehicle, so this comes after the tuning is filled in: here a
    // wheelbase of 6.3 m and a track of 2.1 m.
    follower.setShape(BusShape::of(vehicle));
    follower.setCruise(10.0f, 1.8f);
  }

  BusPose pose() const {
    BusPose p;
    glm::vec3 at = bus->transform().position();
    glm::vec3 f = bus->transform().forward();
    p.position = {at.x, at.z};
    p.forward = glm::normalize(glm::vec2(f.x, f.z));
    glm::vec3 v = bus->getComponent<RigidBody>()->velocity;
    // The share of the velocity along the bus's nose: sideways sliding is left out and rolling
    // backwards gives a negative speed.
    p.speed = glm::dot(glm::vec2(v.x, v.z), p.forward);
    return p;
  }

  /// Drives for `seconds`, calling `watch` after every frame.
  template <class Watch>
  void drive(double seconds, Watch watch) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      // The follower finds its place on the line first and then chooses the pedals and steering
      // from there. The input is set before step(), so the same frame's physics acts on it.
      follower.locate(pose());
      VehicleInput::set(follower.drive(pose(), 100.0f));
      step();
      watch();
    }
  }

  GameObject* bus = nullptr;
  PathFollower follower;
};

std::vector<glm::vec2> straight(float x, float length) {
  return {{x, 0.0f}, {x, length}};
}

// A straight run north, a quarter circle of `radius` to the east, and a straight run east.
std::vector<glm::vec2> bend(float radius) {
  std::vector<glm::vec2> line{{0.0f, 0.0f}};
  for (int k = 0; k <= 24; ++k) {
    float a = 1.5707963f * static_cast<float>(k) / 24.0f;
    // The arc's centre is at (radius, 40). For a radius of 15 it runs from (0, 40) to (15, 55) in
    // 24 chords of 3.75 degrees, and the line then goes on to (75, 55).
    line.push_back({radius - radius * std::cos(a), 40.0f + radius * std::sin(a)});
  }
  line.push_back({radius + 60.0f, 40.0f + radius});
  return line;
}

TEST_F(Following, SteersOntoTheLineFromBesideIt) {
  putBus({3.0f, 0.0f}, 0.0f);
  std::vector<glm::vec2> line = straight(0.0f, 200.0f);
  follower.setPath(line);
  float lastOffset = 0.0f;
  drive(12.0, [&] { lastOffset = follower.offset(); });
  EXPECT_GT(pose().position.y, 60.0f) << "it drove on";
  EXPECT_LT(lastOffset, 0.2f) << "3 m off at the start";
}

TEST_F(Following, KeepsTheBusMiddleOnTheLineThroughABend) {
  putBus({0.0f, 0.0f}, 0.0f);
  std::vector<glm::vec2> line = bend(15.0f);
  follower.setPath(line);
  float worst = 0.0f;
  drive(25.0, [&] {
    // The first 10 m are left out, so the worst offset is measured with the bus under way.
    if (follower.progress() > 10.0f) worst = std::max(worst, follower.offset());
  });
  EXPECT_GT(pose().position.x, 40.0f) << "it went round the bend and on east";
  EXPECT_LT(worst, 0.5f);
}

TEST_F(Following, SlowsBeforeACornerAndSpeedsUpAfter) {
  putBus({0.0f, 0.0f}, 0.0f);
  std::vector<glm::vec2> line = bend(10.0f);
  follower.setPath(line);
  float fastest = 0.0f;
  // Starts far above any speed the bus reaches, so the check below fails if no frame falls inside
  // the corner.
  float inCorner = 100.0f;
  float after = 0.0f;
  const float cornerStart = 40.0f;
  // A quarter circle of 10 m radius is 15.7 m long, so the corner ends near 55.7 m. The three
  // windows are: before 25 m, from 42 to 53.7 m, and from 75.7 to 80.7 m, well short of the line's
  // end near 115.7 m.
  const float cornerEnd = 40.0f + 1.5707963f * 10.0f;
  drive(25.0, [&] {
    float s = follower.progress();
    float v = pose().speed;
    if (s < cornerStart - 15.0f) fastest = std::max(fastest, v);
    if (s > cornerStart + 2.0f && s < cornerEnd - 2.0f) inCorner = std::min(inCorner, v);
    if (s > cornerEnd + 20.0f && s < cornerEnd + 25.0f) after = std::max(after, v);
  });
  EXPECT_GT(fastest, 7.0f);
  // Taken at the planned sideways acceleration: sqrt(1.8 x 10) m/s, with the controller's slack.
  EXPECT_LT(inCorner, 4.8f);
  EXPECT_GT(after, inCorner + 2.0f) << "on again after the corner";
}

TEST_F(Following, StopsAtALimitWithinAMetre) {
  putBus({0.0f, 0.0f}, 0.0f);
  std::vector<glm::vec2> line = straight(0.0f, 300.0f);
  follower.setPath(line);
  // The line itself runs on to 300 m, so a halt near 60 m can only come from this limit.
  follower.addLimit({60.0f, 1000.0f, 0.0f});
  drive(30.0, [] {});
  EXPECT_NEAR(pose().position.y, 60.0f, 1.0f);
  EXPECT_NEAR(pose().speed, 0.0f, 0.05f);
}

TEST_F(Following, StopsAtTheEndOfItsLine) {
  putBus({0.0f, 0.0f}, 0.0f);
  std::vector<glm::vec2> line = straight(0.0f, 45.0f);
  follower.setPath(line);
  drive(25.0, [] {});
  EXPECT_NEAR(pose().position.y, 45.0f, 1.0f);
}

TEST(PathFollowerLine, FindsThePlaceOfAPointAndDropsRepeatedPoints) {
  PathFollower follower;
  // Three legs of 10 m, with the corner (0, 10) given twice; the repeat adds nothing to the length
  // of 30.
  std::vector<glm::vec2> line{{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}};
  follower.setPath(line);
  EXPECT_FLOAT_EQ(follower.length(), 30.0f);
  EXPECT_NEAR(follower.find({1.0f, 5.0f}, 0.0f, 2.0f), 5.0f, 1e-4f);
  // One metre beside the third leg and halfway down it: 10 + 10 + 5 = 25 m along. The first leg
  // passes 9 m away, outside the 2 m allowed.
  EXPECT_NEAR(follower.find({9.0f, 5.0f}, 0.0f, 2.0f), 25.0f, 1e-4f);
  EXPECT_LT(follower.find({30.0f, 5.0f}, 0.0f, 2.0f), 0.0f) << "never that near";
  // 15 m along is 5 m into the second leg, which gives (5, 10).
  glm::vec2 p = follower.pointAt(15.0f);
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.y, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace fb::test
