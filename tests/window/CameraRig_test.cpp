// The camera over a bus: behind it out of the walls and above the ground, swung into its turns,
// in the driver's seat when the player chose that, gliding to a view that asks to, and the
// player's choice kept in the save store.

#include "window/CameraRig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/World.h"
#include "host/GameEngine.h"
#include "look/CameraView.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "store/PrefStore.h"

namespace fb {
namespace {

// One aim() stands for one frame of this length, so 60 of them are a second of camera movement.
constexpr double kFrame = 1.0 / 60.0;

class CameraRigTest : public ::testing::Test {
 protected:
  // The chase view targets the fleet, while the bus itself is the fleet's child, as the turning
  // test relies on. The ground is 1 m thick with its middle at -0.5, so its top is at height 0.
  CameraRigTest() {
    fleet.transform().setPosition({0.0f, 0.0f, 0.0f});
    chase.mode = CameraView::Mode::Chase;
    chase.target = &fleet;
    box("Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
  }
  GameObject& box(const char* name, glm::vec3 at, glm::vec3 size) {
    GameObject& o = world.create(name);
    o.transform().setPosition(at);
    o.addComponent<Collider>().size = size;
    return o;
  }
  // Strictly within an upright box given by its middle and full size; a point on a face is
  // outside.
  static bool inside(glm::vec3 p, glm::vec3 at, glm::vec3 size) {
    return glm::all(glm::lessThan(glm::abs(p - at), size * 0.5f));
  }
  PhysicsWorld& physics() { return engine.service<PhysicsWorld>(); }

  GameEngine engine;
  // The references below are initialised in the order they are declared: the engine has to come
  // first, then its world, then the fleet that the bus and the view hang on.
  World& world = engine.world();
  GameObject& fleet = world.create("Fleet");
  GameObject& bus = world.create("Bus", &fleet);
  CameraView& chase = fleet.addComponent<CameraView>();
  CameraRig rig;
};

// The bus faces +z at the origin; the chase camera wants to be 17 m behind it and 6 m up.
struct Obstacle {
  const char* what;
  glm::vec3 at, size;
};

TEST_F(CameraRigTest, TheChaseCameraEndsInFrontOfWhatStandsBehindTheBusAndAboveTheGround) {
  // The wall fills z from -8.5 to -7.5, between bus and camera. The building fills -26 to -14 and
  // so holds the camera's own place. The rise tops out at 5.5 m, only half a metre under a camera
  // 6 m up.
  const Obstacle cases[] = {
      {"a wall across the road behind the bus", {0.0f, 5.0f, -8.0f}, {30.0f, 10.0f, 1.0f}},
      {"a building where the camera would be", {0.0f, 10.0f, -20.0f}, {12.0f, 20.0f, 12.0f}},
      {"a rise of the ground under it", {0.0f, 2.75f, -17.0f}, {30.0f, 5.5f, 6.0f}},
  };
  // A new rig for each shot has no earlier position to ease from, so the eye is where the view
  // wants it at once.
  CameraShot open = CameraRig().aim(world, kFrame, &physics());
  EXPECT_NEAR(open.eye.z, chase.offset.z, 1e-4f) << "nothing in the way";
  EXPECT_NEAR(open.eye.y, chase.offset.y, 1e-4f);
  for (const Obstacle& c : cases) {
    GameObject& o = box(c.what, c.at, c.size);
    CameraShot shot = CameraRig().aim(world, kFrame, &physics());
    // Growing the box by 0.6 m in all asks for 0.3 m of clearance on each side.
    EXPECT_FALSE(inside(shot.eye, c.at, c.size + glm::vec3(0.6f))) << c.what;
    // This is the box's far face. Together with the check before it, the eye must be nearer than
    // the box or clear above it, never behind it.
    EXPECT_GT(shot.eye.z, c.at.z - 0.5f * c.size.z) << "on the bus's side of " << c.what;
    EXPECT_GE(shot.eye.y, 1.0f - 1e-4f) << "above the ground, " << c.what;
    // Removed at once, so that the next case meets only its own obstacle.
    world.destroyNow(o);
  }
}

// The wall stands farther off than the post and the person, so a search that ended at its first
// hit would miss it: narrow things have to be skipped and the looking carried on. The wall's near
// face is at -14 + 0.2 = -13.8.
TEST_F(CameraRigTest, APostOrAPasserByIsLookedPastAndAWallBehindItIsNot) {
  box("Post", {0.0f, 3.0f, -8.0f}, {0.3f, 6.0f, 0.3f});
  GameObject& person = world.create("Person");
  person.transform().setPosition({0.0f, 4.0f, -11.0f});
  Collider& body = person.addComponent<Collider>();
  body.shape = ShapeKind::Capsule;
  body.radius = 0.3f;
  EXPECT_NEAR(CameraRig().aim(world, kFrame, &physics()).eye.z, chase.offset.z, 1e-4f);
  box("Wall", {0.0f, 5.0f, -14.0f}, {30.0f, 10.0f, 0.4f});
  EXPECT_GT(CameraRig().aim(world, kFrame, &physics()).eye.z, -13.8f);
}

// The door camera on the pavement, 5 m out from the door: a shelter's wall between them pulls
// it to the door's side of the wall, however the bus's own body lies round the door.
TEST_F(CameraRigTest, TheDoorCameraStaysOnTheDoorsSideOfAShelter) {
  bus.addComponent<RigidBody>().isKinematic = true;
  Collider& hull = bus.addComponent<Collider>();
  // The hull reaches 1.25 m to each side, exactly where the door is, so the line from door to
  // camera starts on the bus's own body. Were that body counted as an obstacle, even the unblocked
  // shot would be pulled in.
  hull.size = {2.5f, 3.0f, 10.0f};
  hull.center = {0.0f, 2.0f, 0.0f};
  GameObject& door = world.create("Door", &bus);
  door.transform().setLocalPosition({1.25f, 0.0f, 3.5f});
  GameObject& camera = world.create("DoorCam", &bus);
  camera.transform().setLocalPosition({6.25f, 2.0f, 3.5f});
  CameraView& view = camera.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.target = &door;
  // Above the chase view's priority, so the rig picks the door camera while it is active.
  view.priority = 10;
  view.keepClear = true;
  EXPECT_NEAR(rig.aim(world, kFrame, &physics()).eye.x, 6.25f, 1e-4f) << "nothing in the way";
  box("Shelter", {4.0f, 1.5f, 3.5f}, {0.3f, 3.0f, 4.0f});
  // One aim with the door camera off makes the rig go back to the chase view, so the next aim
  // takes the door view up afresh instead of continuing from its unblocked place.
  camera.setActive(false);
  rig.aim(world, kFrame, &physics());
  camera.setActive(true);
  CameraShot shot = rig.aim(world, kFrame, &physics());
  // The wall's face towards the door is at 4 - 0.15 = 3.85, and the bus's side at 1.25: the eye
  // must be between the two.
  EXPECT_LT(shot.eye.x, 3.85f) << "in front of the shelter's wall";
  EXPECT_GT(shot.eye.x, 1.25f) << "outside the bus";
}

// One rig is kept throughout, because the easing depends on where its last shot was. Backwards is
// -z, so a smaller z means farther out.
TEST_F(CameraRigTest, OnceTheWayClearsTheCameraBacksOutSmoothly) {
  GameObject& wall = box("Wall", {0.0f, 5.0f, -8.0f}, {30.0f, 10.0f, 1.0f});
  float blocked = rig.aim(world, kFrame, &physics()).eye.z;
  wall.setActive(false);
  float next = rig.aim(world, kFrame, &physics()).eye.z;
  EXPECT_LT(next, blocked) << "it starts back out";
  EXPECT_GT(next, blocked - 1.0f) << "but not at once";
  for (int i = 0; i < 180; ++i) next = rig.aim(world, kFrame, &physics()).eye.z;
  EXPECT_NEAR(next, chase.offset.z, 0.05f) << "back in its place after 3 s";
}

// Turning right (the heading growing), the camera swings out to the left, so that looking at
// the bus it looks to the right, onto the road the bus is turning onto; going straight it does
// not.
TEST_F(CameraRigTest, TheChaseCameraSwingsIntoATurn) {
  // The turn is read from the body on the bus, though the view targets the fleet. The body is
  // kinematic, so it can be given a turning speed while the test keeps the bus in place.
  RigidBody& body = bus.addComponent<RigidBody>();
  body.isKinematic = true;
  CameraShot straight = rig.aim(world, kFrame, &physics());
  EXPECT_NEAR(straight.eye.x, 0.0f, 1e-4f);
  EXPECT_NEAR(straight.target.x, 0.0f, 1e-4f);
  body.angularVelocity = {0.0f, 0.3f, 0.0f};
  CameraShot gentle = rig.aim(world, kFrame, &physics());
  EXPECT_LT(gentle.eye.x, 0.0f) << "out to the left";
  EXPECT_GT(gentle.eye.x, -0.1f) << "easing into the swing, not jumping";
  for (int i = 0; i < 120; ++i) gentle = rig.aim(world, kFrame, &physics());
  glm::vec3 looking = gentle.target - gentle.eye;
  // Sideways over forward is the tangent of the viewing angle: 0.1 is nearly 6 degrees to the
  // right.
  EXPECT_GT(looking.x / looking.z, 0.1f) << "looking right";
  body.angularVelocity = {0.0f, 2.0f, 0.0f};
  CameraShot sharp;
  for (int i = 0; i < 120; ++i) sharp = rig.aim(world, kFrame, &physics());
  // The offset lies behind the bus and is negative, so the swing goes to -x, the left: 17 m back
  // and a limit of, say, 30 degrees would give -8.5 m. Two seconds of frames let the easing
  // settle.
  EXPECT_NEAR(sharp.eye.x, chase.offset.z * std::sin(glm::radians(chase.maxSwing)), 0.3f)
      << "a sharp turn swings as far as the view allows";
  EXPECT_LT(sharp.eye.x, gentle.eye.x);
}

TEST_F(CameraRigTest, TheDriversSeatIsTheChaseViewsOtherChoice) {
  GameObject& seat = world.create("Seat", &bus);
  seat.transform().setLocalPosition({-0.7f, 2.0f, 3.5f});
  CameraView& driver = seat.addComponent<CameraView>();
  driver.mode = CameraView::Mode::Seat;
  // Even the highest priority here must not win: the seat is reached only through the driver
  // style, standing in for the chase view.
  driver.priority = 99;
  EXPECT_EQ(CameraRig::pick(world), &chase) << "a seat is never picked on its own";
  rig.aim(world, kFrame, &physics());
  rig.setStyle(ChaseStyle::Driver);
  CameraShot inside = rig.aim(world, kFrame, &physics());
  // Compared exactly in the first shot after the change: switching to the seat is a cut, with no
  // gliding through the bus.
  EXPECT_EQ(inside.eye, glm::vec3(-0.7f, 2.0f, 3.5f));
  EXPECT_GT(inside.target.z, inside.eye.z) << "looking ahead";
  EXPECT_FLOAT_EQ(inside.fieldOfView, driver.fieldOfView);
  rig.setStyle(ChaseStyle::Behind);
  EXPECT_NEAR(rig.aim(world, kFrame, &physics()).eye.z, chase.offset.z, 1e-4f)
      << "back behind the bus at once";
}

// The level's end view stands before the bus, low: the camera glides there from behind the bus
// round it, rising on the way, never through it.
TEST_F(CameraRigTest, AViewThatGlidesIsReachedSmoothlyOverTheBusAndOnTime) {
  GameObject& end = world.create("End");
  end.transform().setPosition({0.0f, 4.0f, 20.0f});
  CameraView& complete = end.addComponent<CameraView>();
  complete.mode = CameraView::Mode::LookAt;
  complete.target = &fleet;
  complete.priority = 20;
  complete.glideSeconds = 2.0f;
  // Off for the first shot, so that the rig has a place behind the bus to glide from.
  end.setActive(false);
  glm::vec3 behind = rig.aim(world, kFrame, &physics()).eye;
  end.setActive(true);
  EXPECT_LT(glm::distance(rig.aim(world, kFrame, &physics()).eye, behind), 1e-3f)
      << "it sets off from where it was";
  // The distance from the start may never shrink, so the camera cannot turn back or stutter on its
  // way.
  float last = 0.0f;
  CameraShot half;
  glm::vec3 look = bus.transform().position() + glm::vec3(0.0f, chase.lookHeight, 0.0f);
  for (int i = 0; i < 60; ++i) {
    half = rig.aim(world, kFrame, &physics());
    float gone = glm::distance(half.eye, behind);
    EXPECT_GE(gone, last) << "frame " << i;
    // A straight path from z -17 to 20 would pass close to the bus; keeping 15 m from the
    // looked-at point forces the way round.
    EXPECT_GT(glm::distance(half.eye, look), 15.0f) << "frame " << i;
    last = gone;
  }
  // Halfway the distance to the bus should be the mean of the distances at both ends, so it
  // changes evenly along the arc.
  float ends =
      0.5f * (glm::distance(behind, look) + glm::distance(end.transform().position(), look));
  EXPECT_NEAR(glm::distance(half.eye, look), ends, 0.5f) << "halfway round after half the time";
  EXPECT_GT(half.eye.y, 8.0f) << "higher than either end";
  CameraShot there;
  // The first shot after switching was time zero, so with the 60 before them these make 121
  // frames, one more than the 120 of a 2 s glide. From then on the eye is exactly the view's own
  // place.
  for (int i = 0; i < 61; ++i) there = rig.aim(world, kFrame, &physics());
  EXPECT_EQ(there.eye, end.transform().position());
}

TEST(CameraChoice, ThePlayersViewIsKeptAndABadOneFallsBackWithALogLine) {
  GameEngine engine;
  PrefStore& store = engine.service<PrefStore>();
  EXPECT_EQ(CameraChoice::load(store, engine.log()), ChaseStyle::Behind);
  CameraChoice::save(store, ChaseStyle::Driver);
  EXPECT_EQ(CameraChoice::load(store, engine.log()), ChaseStyle::Driver);
  // Neither an empty store nor a good choice is worth a log line; only the two bad values below
  // are.
  EXPECT_FALSE(engine.log().contains("camera:"));
  store.setString(CameraChoice::kKey, "roof");
  EXPECT_EQ(CameraChoice::load(store, engine.log()), ChaseStyle::Behind);
  // A number where text belongs is treated like an unknown word: the default view and one more
  // line, which makes the two counted at the end.
  store.setInt(CameraChoice::kKey, 1);
  EXPECT_EQ(CameraChoice::load(store, engine.log()), ChaseStyle::Behind);
  EXPECT_EQ(engine.log().count("camera: the stored camera.view"), 2u);
}

}  // namespace
}  // namespace fb
