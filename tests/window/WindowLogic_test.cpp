/*
 * Checks the parts of the window that can run without opening one: frame timing, key bindings,
 * driving input, the camera rig and the gathering of a world into a draw list. Times and inputs
 * are passed in as plain numbers, so nothing waits on a real clock or device. The timer, the
 * controls and the camera rig keep state between calls, so the order of the calls within a test
 * matters; the scene tests share a fixture with a fresh world.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/Atmosphere.h"
#include "look/CameraView.h"
#include "look/Look.h"
#include "physics/Collider.h"
#include "store/PrefStore.h"
#include "window/CameraRig.h"
#include "window/DriveControls.h"
#include "window/FrameTimer.h"
#include "window/KeyBindings.h"
#include "window/SceneGather.h"

namespace fb {
namespace {

// Times are in seconds. The frame begun at 10.02 has used 5 ms by 10.025, so 16.7 - 5 = 11.7 ms
// are left to wait; by 10.5 it is long overdue and the wait is 0, not negative.
TEST(FrameTimer, StepsAreClampedTheCapWaitsAndTheRateCountsTheLastSecond) {
  FrameTimer timer(60);
  EXPECT_DOUBLE_EQ(timer.begin(10.0), 1.0 / 60.0) << "the first frame";
  EXPECT_NEAR(timer.begin(10.02), 0.02, 1e-9);
  EXPECT_NEAR(timer.waitAfter(10.025), 1.0 / 60.0 - 0.005, 1e-9);
  EXPECT_DOUBLE_EQ(timer.waitAfter(10.5), 0.0);
  EXPECT_DOUBLE_EQ(timer.begin(12.0), FrameTimer::kLongestStep) << "a stall is clamped";
  EXPECT_DOUBLE_EQ(timer.begin(11.0), 0.0) << "a clock that went back gives no step";
  FrameTimer steady(0);
  // Three seconds of frames 25 ms apart, so the rate has a full last second to count: 40 frames.
  for (int i = 0; i <= 120; ++i) steady.begin(i / 40.0);
  EXPECT_DOUBLE_EQ(steady.fps(), 40.0);
  EXPECT_DOUBLE_EQ(steady.waitAfter(0.0), 0.0) << "no cap, no wait";
}

// A steady run with a few slow frames: the median is the steady frame, the 99th percentile and
// the longest see the slow ones, and frames that fell out of the window of 1023 no longer count.
TEST(FrameTimer, TheSpreadOfFrameLengthsSeesTheSlowFrames) {
  FrameTimer timer(0);
  EXPECT_EQ(timer.spread().frames, 0u);
  double now = 0.0;
  timer.begin(now);
  // The last 1023 frames are those from 978 on, so all twenty slow ones are still counted. They
  // make up about 2% of the window, which is why the 99th percentile lands on a slow frame while
  // the median does not.
  for (int i = 1; i <= 2000; ++i) {
    now += (i > 1000 && i % 50 == 0) ? 0.050 : 0.010;  // twenty 50 ms frames in the last 1000
    timer.begin(now);
  }
  FrameTimer::Spread s = timer.spread();
  EXPECT_EQ(s.frames, 1023u);
  EXPECT_NEAR(s.median, 0.010, 1e-9);
  EXPECT_NEAR(s.p99, 0.050, 1e-9);
  EXPECT_NEAR(s.longest, 0.050, 1e-9);
}

TEST(KeyBindings, DefaultsStoredKeysAndBrokenOnes) {
  GameEngine engine;
  // Loaded before anything is stored, so this shows the defaults.
  KeyBindings defaults = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  EXPECT_EQ(defaults.actionOf(SDL_SCANCODE_W), WindowAction::Throttle);
  EXPECT_EQ(defaults.actionOf(SDL_SCANCODE_UP), WindowAction::Throttle);
  EXPECT_EQ(defaults.actionOf(SDL_SCANCODE_E), WindowAction::Door);
  EXPECT_EQ(defaults.actionOf(SDL_SCANCODE_P), std::nullopt);

  // A stored list replaces the default keys of its action, it does not add to them: E no longer
  // opens the door below. A name that is no key is reported in the log and leaves the default in
  // place.
  engine.service<PrefStore>().setString("controls.key.door", "F,Return");
  engine.service<PrefStore>().setString("controls.key.brake", "Nonsense");
  KeyBindings stored = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  EXPECT_EQ(stored.actionOf(SDL_SCANCODE_F), WindowAction::Door);
  EXPECT_EQ(stored.actionOf(SDL_SCANCODE_RETURN), WindowAction::Door);
  EXPECT_EQ(stored.actionOf(SDL_SCANCODE_E), std::nullopt);
  EXPECT_EQ(stored.actionOf(SDL_SCANCODE_SPACE), WindowAction::Brake) << "the default stays";
  bool said = false;
  for (const LogLine& line : engine.log().lines()) {
    said = said || line.text.find("controls.key.brake holds 'Nonsense'") != std::string::npos;
  }
  EXPECT_TRUE(said);

  stored.save(engine.service<PrefStore>());
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.key.door"), "F,Return");
  // Saving writes out the actions that were never stored as well, here with their default keys.
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.key.throttle"), "Up,W");
}

TEST(DriveControls, KeysCountFullyPadsByHowFarAndTheLargerWins) {
  DriveControls c;
  c.key(WindowAction::Throttle, true);
  c.key(WindowAction::SteerLeft, true);
  c.advance(1.0f);  // held long enough to reach the ends
  DriveInput in = c.intent();
  EXPECT_FLOAT_EQ(in.throttle, 1.0f);
  EXPECT_FLOAT_EQ(in.steer, -1.0f);
  EXPECT_FLOAT_EQ(in.brake, 0.0f);
  // Throttle is still held, so the two add up to 1 - 1 = 0.
  c.key(WindowAction::Reverse, true);
  c.advance(1.0f);
  EXPECT_FLOAT_EQ(c.intent().throttle, 0.0f) << "both pedals cancel";
  // Lets go of the held keys, so that what follows comes from the pad alone.
  c.release();
  // The arguments are steering, forward and reverse. A steering of 0.1 is taken as a stick at rest
  // and gives 0, while 0.5 below comes through unchanged. The pad's values hold at once, with no
  // advance() in between.
  c.pad(0.1f, 0.6f, 0.0f);
  EXPECT_FLOAT_EQ(c.intent().steer, 0.0f) << "a stick at rest";
  EXPECT_FLOAT_EQ(c.intent().throttle, 0.6f);
  c.pad(0.5f, 0.0f, 0.8f);
  c.padBrake(true);
  EXPECT_FLOAT_EQ(c.intent().steer, 0.5f);
  EXPECT_FLOAT_EQ(c.intent().throttle, -0.8f);
  EXPECT_FLOAT_EQ(c.intent().brake, 1.0f);
}

class SceneTest : public ::testing::Test {
 protected:
  GameEngine engine;
  // Declared after engine, because members are initialised in that order and this one refers into
  // it.
  World& world = engine.world();
};

TEST_F(SceneTest, TheChaseViewRidesBehindTheActiveVehicleAndTheHighestPriorityWins) {
  GameObject& fleet = world.create("Fleet");
  GameObject& parked = world.create("Parked", &fleet);
  // The inactive vehicle comes first among the children, so taking simply the first child would
  // follow the wrong one.
  parked.setActive(false);
  GameObject& bus = world.create("Bus", &fleet);
  bus.transform().setPosition({10, 0, 5});
  CameraView& chase = fleet.addComponent<CameraView>();
  chase.mode = CameraView::Mode::Chase;
  // The target is the parent of the vehicles, not a vehicle: the rig looks among its children for
  // the active one.
  chase.target = &fleet;
  CameraRig rig;
  // The first aim has no earlier place to trail from, so the eye is exactly at its offset from the
  // bus.
  CameraShot shot = rig.aim(world, 1.0 / 60.0);
  EXPECT_EQ(CameraRig::followed(chase), &bus);
  EXPECT_FLOAT_EQ(shot.eye.z, 5.0f + chase.offset.z) << "behind the bus";
  EXPECT_FLOAT_EQ(shot.target.y, chase.lookHeight);

  bus.transform().setPosition({10, 0, 25});
  shot = rig.aim(world, 1.0 / 60.0);
  // The bus jumped 20 m within one frame; the eye has set out after it but is still between its
  // old place and the new one.
  EXPECT_LT(shot.eye.z, 25.0f + chase.offset.z) << "it trails a moving bus";
  EXPECT_GT(shot.eye.z, 5.0f + chase.offset.z);

  GameObject& door = world.create("DoorCam");
  door.setActive(false);
  door.transform().setPosition({3, 2, 1});
  door.addComponent<CameraView>().priority = 10;
  EXPECT_EQ(CameraRig::pick(world), &chase) << "an inactive view is not a candidate";
  door.setActive(true);
  shot = rig.aim(world, 1.0 / 60.0);
  // Exact equality: any easing from the chase view would leave the eye short of the door's camera.
  EXPECT_EQ(shot.eye, glm::vec3(3, 2, 1)) << "a switch cuts at once";
}

// The game's rules take +x as the right of whatever faces +z (`yaw = atan2(f.x, f.z)`): what
// lies at the bus's right is drawn right of the screen's middle, whichever way the bus heads.
TEST_F(SceneTest, TheBussRightIsTheScreensRightUnderTheChaseCamera) {
  GameObject& fleet = world.create("Fleet");
  GameObject& bus = world.create("Bus", &fleet);
  CameraView& chase = fleet.addComponent<CameraView>();
  chase.mode = CameraView::Mode::Chase;
  chase.target = &fleet;
  for (float yaw : {0.0f, 90.0f, 200.0f, 315.0f}) {
    bus.transform().setPositionAndRotation({5, 0, -3}, yawRotation(yaw));
    // A new rig for each heading, so that the view does not trail from the one before.
    CameraShot shot = CameraRig().aim(world, 1.0 / 60.0);
    glm::mat4 viewProjection = shot.projection(16.0f / 9.0f) * shot.view();
    auto screenX = [&](glm::vec3 local) {
      glm::vec4 clip = viewProjection * glm::vec4(bus.transform().transformPoint(local), 1.0f);
      // Dividing by w gives screen coordinates from -1 at the left to 1 at the right, with 0 in
      // the middle.
      return clip.x / clip.w;
    };
    EXPECT_GT(screenX({4, 1, 5}), 0.1f) << "a marker at the right, yaw " << yaw;
    EXPECT_LT(screenX({-4, 1, 5}), -0.1f) << "at the left, yaw " << yaw;
    EXPECT_NEAR(screenX({0, 1, 5}), 0.0f, 1e-4f) << "straight ahead, yaw " << yaw;
    glm::vec4 up = viewProjection * glm::vec4(bus.transform().transformPoint({0, 4, 5}), 1.0f);
    glm::vec4 down = viewProjection * glm::vec4(bus.transform().transformPoint({0, 0, 5}), 1.0f);
    EXPECT_GT(up.y / up.w, down.y / down.w) << "the sky is up";
  }
}

TEST_F(SceneTest, CollidersAndLooksBecomeInstancesAndTheAtmosphereIsRead) {
  GameObject& box = world.create("Box");
  // Scale times size is {2, 1, 1} * {1, 2, 3} = {2, 2, 3}, the cube's extent checked below.
  box.transform().setLocalScale({2, 1, 1});
  box.addComponent<Collider>().size = {1, 2, 3};
  box.addComponent<Look>();  // drawn as its colliders
  GameObject& volume = world.create("Volume");
  volume.addComponent<Collider>().isTrigger = true;
  GameObject& coin = world.create("Coin");
  Collider& pickup = coin.addComponent<Collider>();
  // A trigger like Volume, but with a look, and that is what gets it drawn.
  pickup.isTrigger = true;
  coin.addComponent<Look>().color = {1, 0.8f, 0, 1};
  GameObject& passenger = world.create("Passenger");
  Look& figure = passenger.addComponent<Look>();
  figure.shape = Look::Shape::Capsule;
  GameObject& off = world.create("Off");
  off.addComponent<Collider>();
  off.setActive(false);
  world.create("Air").addComponent<Atmosphere>().fogDensity = 0.02f;

  DrawList list;
  SceneGather::gather(world, CameraShot{}, 0.0, list);
  const auto& cubes = list.solid[static_cast<std::size_t>(MeshKind::Cube)];
  ASSERT_EQ(cubes.size(), 2u) << "the box and the tinted coin; the inactive one is not drawn, "
                                 "nor the volume without a look";
  EXPECT_FLOAT_EQ(cubes[0].model[0][0], 2.0f) << "size times scale";
  EXPECT_FLOAT_EQ(cubes[0].model[2][2], 3.0f);
  EXPECT_EQ(cubes[1].color, glm::vec4(1, 0.8f, 0, 1)) << "a look tints a volume";
  EXPECT_EQ(list.owner(cubes[0].id), &box);
  EXPECT_EQ(list.owner(cubes[1].id), &coin) << "each copy names its object, for a pick";
  EXPECT_TRUE(list.seeThrough[static_cast<std::size_t>(MeshKind::Cube)].empty());
  EXPECT_EQ(list.solid[static_cast<std::size_t>(MeshKind::Capsule)].size(), 1u);
  EXPECT_FLOAT_EQ(list.fogDensity, 0.02f);

  DrawList debug;
  SceneGather::colliders(world, debug);
  const auto& shown = debug.seeThrough[static_cast<std::size_t>(MeshKind::Cube)];
  // The box, the volume and the coin. The passenger has no collider and Off is inactive.
  ASSERT_EQ(shown.size(), 3u) << "the debug view: every active collider, see-through";
  EXPECT_EQ(shown[0].color, SceneGather::kSolid);
  EXPECT_EQ(shown[1].color, SceneGather::kVolume);
  EXPECT_EQ(debug.owner(shown[1].id), &volume);

  figure.shape = Look::Shape::Burst;
  // The same list is passed again, so gather() must empty it first for the count to hold: 3 copies
  // before, less the capsule, plus 24 sparks make 26.
  SceneGather::gather(world, CameraShot{}, 0.3, list);
  EXPECT_EQ(list.size(), 3u + 24u - 1u) << "a burst of sparks in place of the figure";
  const auto& sparks = list.seeThrough[static_cast<std::size_t>(MeshKind::Cube)];
  ASSERT_EQ(sparks.size(), 24u) << "fading as they fly";
  for (const DrawInstance& spark : sparks)
    EXPECT_EQ(spark.id, 0u) << "sparks belong to no object: a pick sees through them";
}

}  // namespace
}  // namespace fb
