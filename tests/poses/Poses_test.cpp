// The model poses the game's behaviours set, stepped headless at 1/60 s: figures walking,
// standing and seated; spinning pick-ups and brushes; a bus's doors after the door animation's
// triggers and its lamps after the driver's signals; a traffic light's lamps and a traffic car's
// wheels and brake lamps as the traffic drives.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/Transform.h"
#include "host/GameEngine.h"
#include "look/Animator.h"
#include "look/Atmosphere.h"
#include "look/LampLight.h"
#include "look/ModelPose.h"
#include "poses/BusPose.h"
#include "poses/ModelPoseOf.h"
#include "poses/PersonPose.h"
#include "poses/SpinPose.h"
#include "poses/TrafficCarPose.h"
#include "poses/TrafficLightPose.h"
#include "traffic/LaneGraph.h"
#include "traffic/SpawnPointSelector.h"
#include "traffic/TrafficLanes.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

// Runs a headless engine in fixed frames of a sixtieth of a second and reads back the turns,
// shifts and lit lamps that behaviours write into a ModelPose. Each test changes only what a
// behaviour watches, such as an object's position, an animator trigger, the driver's signals or
// the traffic's lights. It then runs frames so that the pose can follow. Times are therefore frame
// counts, 30 being half a second. The fixtures build on one another: Figure adds a person, and
// Junction two roads with a light.
constexpr double kDt = 1.0 / 60.0;

// Signed degrees a node is turned about `axis` (the turn is about that axis alone).
float degreesAbout(const ModelPose& pose, std::string_view node, const glm::vec3& axis) {
  const ModelPose::Turn* turn = pose.turnOf(node);
  if (!turn) return 0.0f;
  const glm::quat& q = turn->rotation;
  // A rotation by an angle holds the cosine of its half in w and the sine of its half along the
  // axis. For 90 degrees both are about 0.707, atan2 gives 45, and doubling gives 90 back. The
  // sign tells the direction. A node without a turn counts as 0.
  return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
}

class Poses : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  GameEngine engine;
};

// --- Figures ---------------------------------------------------------------------------------

class Figure : public Poses {
 protected:
  Figure() : figure(engine.world().create("Passenger")), pose(figure.addComponent<PersonPose>()) {}
  // Walks along +z at `speed` m/s for `n` frames; the widest leg swing seen either way.
  float walk(float speed, int n) {
    float widest = 0.0f;
    for (int i = 0; i < n; ++i) {
      // The pose is told no speed and has to work it out from this movement: 0.8 m/s is about
      // 0.013 m a frame.
      figure.transform().setPosition(figure.transform().position() +
                                     glm::vec3(0.0f, 0.0f, speed * static_cast<float>(kDt)));
      frames(1);
      // The size of the swing counts, not its sign, so forward and backward swings both widen the
      // result.
      widest = std::max(widest, std::abs(leg("Leg_L")));
    }
    return widest;
  }
  float leg(std::string_view node) {
    // Looked up at each call, since the test adds only a PersonPose and the ModelPose is found on
    // the same object.
    return degreesAbout(*figure.getComponent<ModelPose>(), node, {1, 0, 0});
  }
  GameObject& figure;
  PersonPose& pose;
};

TEST_F(Figure, AWalkerSwingsItsLegsInTurnAndFasterWidelyUpToABriskWalk) {
  frames(1);
  const float stroll = walk(0.8f, 120);
  const float brisk = walk(2.0f, 120);
  EXPECT_GT(stroll, 5.0f);
  EXPECT_GT(brisk, stroll + 5.0f) << "a faster walk swings wider";
  EXPECT_LT(brisk, 30.0f);
  EXPECT_NEAR(pose.speed(), 2.0f, 0.05f);
  // Stops in the middle of a stride. With both legs at 0 the mirror check would pass without
  // proving anything, which is why the left leg is also checked to be off 0.
  walk(1.5f, 17);
  EXPECT_NEAR(leg("Leg_L"), -leg("Leg_R"), 1e-3f) << "one leg forward as the other goes back";
  EXPECT_NE(leg("Leg_L"), 0.0f);
}

TEST_F(Figure, AFigureThatStopsStandsStraightAndOneMovedByTheGameDoesNotWalk) {
  walk(1.5f, 40);
  frames(2);
  EXPECT_EQ(leg("Leg_L"), 0.0f);
  EXPECT_EQ(leg("Leg_R"), 0.0f);
  // Thirty metres in a sixtieth of a second would be 1800 m/s, so the pose must take it as a move
  // by the game and not as a step.
  figure.transform().setPosition({30.0f, 0.0f, 0.0f});  // onto the bus, in one frame
  frames(1);
  EXPECT_EQ(leg("Leg_L"), 0.0f);
}

TEST_F(Figure, ASeatedFigureHasItsLegsBentForwardWhereverItRides) {
  pose.seated = true;
  walk(8.0f, 30);  // the bus drives off with it
  // A negative turn about x brings a hanging leg toward +z, the way the figure faces: at -90
  // degrees, straight down becomes straight ahead. Equal angles on both sides show that the ride
  // at 8 m/s sets off no walking swing.
  EXPECT_LT(leg("Leg_L"), -70.0f);
  EXPECT_LT(leg("Leg_R"), -70.0f);
  EXPECT_NEAR(leg("Leg_L"), leg("Leg_R"), 1e-3f);
}

// --- Spinning --------------------------------------------------------------------------------

TEST_F(Poses, APickUpSpinsAndABrushSpinsOnlyWhileItsStationWashes) {
  SpinPose& coin = engine.world().create("Coin1").addComponent<SpinPose>();
  GameObject& spray = engine.world().create("WashSpray1");
  spray.setActive(false);
  SpinPose& wash = engine.world().create("WashStation1").addComponent<SpinPose>();
  // The number beside each node scales the shared angle, so at 90 degrees Brush_L stands at 90 and
  // Brush_R at -90.
  wash.nodes = {{"Brush_L", 1.0f}, {"Brush_R", -1.0f}};
  wash.spinWhileActive(spray);
  frames(30);
  // Half a second gives 90 degrees, so the spin is 180 degrees a second. The coin has no nodes set
  // and turns the one called Spin.
  EXPECT_NEAR(coin.angle(), 90.0f, 1.0f);
  const ModelPose& coinPose = *coin.getComponent<ModelPose>();
  EXPECT_NEAR(degreesAbout(coinPose, "Spin", {0, 1, 0}), 90.0f, 1.0f);
  EXPECT_EQ(wash.angle(), 0.0f) << "no washing yet";
  spray.setActive(true);
  frames(30);
  const ModelPose& brushes = *wash.getComponent<ModelPose>();
  EXPECT_NEAR(degreesAbout(brushes, "Brush_L", {0, 1, 0}), 90.0f, 1.0f);
  EXPECT_NEAR(degreesAbout(brushes, "Brush_R", {0, 1, 0}), -90.0f, 1.0f);
  spray.setActive(false);
  frames(30);
  // The angle stays where it was when the spray went off, neither running on nor returning to 0.
  EXPECT_NEAR(wash.angle(), 90.0f, 1.0f) << "stopped with the spray";
}

// --- A bus's doors ---------------------------------------------------------------------------

TEST_F(Poses, TheDoorsSlideOpenAfterOpenAndShutAfterClose) {
  GameObject& bus = engine.world().create("Bus");
  Animator& door = engine.world().create("BusDoor", &bus).addComponent<Animator>();
  BusPose& pose = bus.addComponent<BusPose>();
  pose.door = &door;
  frames(5);
  EXPECT_EQ(pose.doorOpening(), 0.0f);
  door.setTrigger("Open");
  // 24 frames are 0.4 s, half of the 0.8 s the doors take.
  frames(24);
  EXPECT_NEAR(pose.doorOpening(), 0.5f, 0.05f) << "on its way, over 0.8 s";
  frames(30);
  // 54 frames in all are 0.9 s, more than the doors need, so the opening has to stop at exactly 1.
  EXPECT_EQ(pose.doorOpening(), 1.0f);
  const ModelPose::Turn* front = bus.getComponent<ModelPose>()->turnOf("Door_Front");
  ASSERT_NE(front, nullptr);
  EXPECT_GT(front->shift.x, 0.1f) << "out of the bus's right side";
  EXPECT_LT(front->shift.z, -1.0f) << "clear of its opening";
  door.setTrigger("Close");
  frames(60);
  EXPECT_EQ(pose.doorOpening(), 0.0f);
  // Shut means no shift left at all, so the door sits exactly in its opening again.
  EXPECT_EQ(bus.getComponent<ModelPose>()->turnOf("Door_Rear")->shift, glm::vec3(0.0f));
  EXPECT_FALSE(bus.getComponent<ModelPose>()->lit("lamp_head")) << "until the driver's switch";
  EXPECT_FALSE(bus.getComponent<ModelPose>()->lit("lamp_brake")) << "no vehicle, no brakes";
}

// --- A bus's lamps ---------------------------------------------------------------------------

// Over ten seconds at 60 frames a second: how many times each indicator lit up, and in how many
// frames it was lit.
struct Flashes {
  // The first two count changes from dark to lit, the last two count every lit frame.
  int left = 0, right = 0, leftFrames = 0, rightFrames = 0;
};

TEST_F(Poses, TheHeadlampsLightWhenSwitchedOnAndTheIndicatorsFlashOnTheirSideAtOneAndAHalfHertz) {
  GameObject& bus = engine.world().create("Bus");
  bus.addComponent<BusPose>();
  const ModelPose& pose = modelPoseOf(bus);
  auto watch = [&](Indicator side) {
    BusSignals signals;
    signals.indicator = side;
    VehicleInput::setSignals(signals);
    Flashes seen;
    // Starting as dark makes a lamp already lit in the first frame count as a flash, which is
    // where a sixteenth can come from.
    bool wasLeft = false, wasRight = false;
    for (int i = 0; i < 600; ++i) {
      frames(1);
      bool left = pose.lit("lamp_indicator_left"), right = pose.lit("lamp_indicator_right");
      // Adds 1 only in the frame where the lamp goes from dark to lit, however long it then stays
      // lit.
      seen.left += left && !wasLeft;
      seen.right += right && !wasRight;
      seen.leftFrames += left;
      seen.rightFrames += right;
      wasLeft = left;
      wasRight = right;
    }
    return seen;
  };
  struct Case {
    Indicator side;
    bool left, right;
  };
  for (const Case& c : {Case{Indicator::Off, false, false}, Case{Indicator::Left, true, false},
                        Case{Indicator::Right, false, true}, Case{Indicator::Hazard, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    Flashes seen = watch(c.side);
    // Fifteen flashes in ten seconds, a sixteenth begun when the watch started mid-flash.
    EXPECT_NEAR(seen.left, c.left ? 15.5 : 0, 0.5);
    EXPECT_NEAR(seen.right, c.right ? 15.5 : 0, 0.5);
    // At one and a half flashes a second a cycle lasts 40 frames, 20 of them lit, so 600 frames
    // hold 300 lit ones. The 3 allows for a cycle cut off at either end.
    EXPECT_NEAR(seen.leftFrames, c.left ? 300 : 0, 3) << "lit half the time";
    EXPECT_NEAR(seen.rightFrames, c.right ? 300 : 0, 3);
  }
  EXPECT_FALSE(pose.lit("lamp_head"));
  // The signals stay set until replaced, so this also switches off the hazard lights left by the
  // last case.
  VehicleInput::setSignals(BusSignals{true, Indicator::Off, false});
  frames(1);
  EXPECT_TRUE(pose.lit("lamp_head"));
}

// After dark the headlamps shine without the switch, and their beam on the road with them.
TEST_F(Poses, InTheDarkTheHeadlampsAndTheirBeamComeOnByThemselves) {
  GameObject& bus = engine.world().create("Bus");
  bus.addComponent<BusPose>();
  LampLight& beam = bus.addComponent<LampLight>();
  beam.beam = true;
  Atmosphere& sky = engine.world().create("Sky").addComponent<Atmosphere>();
  const ModelPose& pose = modelPoseOf(bus);
  frames(1);
  EXPECT_FALSE(pose.lit("lamp_head")) << "by day, until switched on";
  EXPECT_FALSE(beam.enabled());
  // Only the darkness changes, and one frame is enough for both the lamp and the beam to follow
  // it.
  sky.night = 1.0f;
  frames(1);
  EXPECT_TRUE(pose.lit("lamp_head"));
  EXPECT_TRUE(beam.enabled());
  sky.night = 0.0f;
  frames(1);
  EXPECT_FALSE(beam.enabled()) << "out again at daybreak";
}

// --- Traffic ---------------------------------------------------------------------------------

// One straight road north into a lit junction, and one east into it, each its own phase.
class Junction : public Poses {
 protected:
  Junction() : roads(std::make_shared<LaneGraph>()) {
    // Ends 10 m short of the junction's centre, so the stop line lies at z = -10. The lane is 190
    // m long and runs toward +z at 10 m/s.
    north = roads->addLane("North", {{0, 0, -200}, {0, 0, -10}}, 10.0f);
    east = roads->addLane("East", {{-200, 0, 0}, {-10, 0, 0}}, 10.0f);
    // One group of lanes per phase, in order: north has green first while east waits at red.
    roads->addLight({0, 0, 0}, {{north}, {east}});
  }
  TrafficLightPose& head(int lane) {
    TrafficLightPose& pose = engine.world().create("TrafficLight").addComponent<TrafficLightPose>();
    pose.roads = roads;
    pose.lane = lane;
    return pose;
  }
  static bool shows(const TrafficLightPose& head, const char* lamp) {
    const ModelPose& pose = *head.getComponent<ModelPose>();
    // Adds up the three lamps as 0 or 1, so a head showing two lamps, or none, fails even if the
    // named one is lit.
    int lit = pose.lit("lamp_red") + pose.lit("lamp_yellow") + pose.lit("lamp_green");
    return lit == 1 && pose.lit(lamp);
  }
  // Starts the traffic with one car, `at` metres along the north road.
  GameObject& drive(float at) {
    engine.world().create("Roads").addComponent<TrafficLanes>().graph = roads;
    GameObject& reference = engine.world().create("Bus");
    reference.transform().setPosition({50.0f, 0.0f, -100.0f});
    GameObject& car = engine.world().create("Car");
    car.transform().setLocalScale({1.8f, 1.5f, 4.2f});
    // Puts the car at a known point instead of one chosen around the bus: 20 m along the north
    // road is z = -180.
    selector = std::make_shared<Placed>(LanePoint{north, at});
    // One car, green for 10 s and yellow for 3 s. The times in the tests below follow from these
    // numbers.
    TrafficSystem::initialise(
        reference, TrafficSettings{1, {Ref<GameObject>(&car)}, 0.0f, 500.0f, 10.0f, 3.0f});
    TrafficSystem::setSpawnPointSelector(selector);
    TrafficSystem::setDensity(1);
    return car;
  }
  struct Placed final : SpawnPointSelector {
    explicit Placed(LanePoint p) : at(p) {}
    // Ignores both the reference and the request, so the answer is the same however often it is
    // asked.
    SpawnPoint select(const Transform&, const SpawnRequest&) const override {
      return SpawnPoint{.lane = at.lane, .distance = at.distance};
    }
    LanePoint at;
  };

  std::shared_ptr<LaneGraph> roads;
  std::shared_ptr<Placed> selector;
  int north = -1;
  int east = -1;
};

TEST_F(Junction, EachHeadLightsTheLampOfItsLanesPhaseAsTheTrafficRuns) {
  TrafficLightPose& northHead = head(north);
  TrafficLightPose& eastHead = head(east);
  frames(1);
  EXPECT_TRUE(shows(northHead, "lamp_green")) << "before the traffic starts: the first phase";
  EXPECT_TRUE(shows(eastHead, "lamp_red"));
  drive(20.0f);
  // The phases run from the start of the traffic: 10.5 s is half a second into north's yellow, and
  // 3 s more is half a second into its red, when east turns green.
  frames(static_cast<int>(10.5 / kDt));
  EXPECT_TRUE(shows(northHead, "lamp_yellow"));
  EXPECT_TRUE(shows(eastHead, "lamp_red"));
  frames(static_cast<int>(3.0 / kDt));
  EXPECT_TRUE(shows(northHead, "lamp_red"));
  EXPECT_TRUE(shows(eastHead, "lamp_green"));
  EXPECT_EQ(northHead.signal(), TrafficSystem::simulation()->signal(north));
}

TEST_F(Junction, AHeadOfNoLaneShowsRed) {
  // The graph has only the two lanes made by the fixture, so 99 finds no phase and the head falls
  // back to red.
  TrafficLightPose& lost = head(99);
  frames(1);
  EXPECT_TRUE(shows(lost, "lamp_red"));
}

TEST_F(Junction, ACarsWheelsRollWithItsSpeedAndItsBrakeLampsLightAsItStopsAtTheRedLight) {
  GameObject& car = drive(20.0f);
  GameObject& model = engine.world().create("Model", &car);
  TrafficCarPose& pose = model.addComponent<TrafficCarPose>();
  pose.car = &car;
  pose.wheelRadius = 0.3f;
  // Long enough to reach the lane's speed, and well inside the 10 s of green, so nothing makes the
  // car brake yet.
  frames(static_cast<int>(4.0 / kDt));
  ASSERT_NE(model.getComponent<ModelPose>(), nullptr);
  const ModelPose& drawn = *model.getComponent<ModelPose>();
  EXPECT_FALSE(drawn.lit("lamp_brake")) << "cruising at the lane's speed";
  const float before = car.transform().position().z;
  const float turned = degreesAbout(drawn, "Wheel_RL", {1, 0, 0});
  frames(6);
  const float rolled = car.transform().position().z - before;
  // Makes sure the car really moved, or the comparison would hold for a wheel that never turns.
  ASSERT_GT(rolled, 0.5f);
  // Rolling without slipping turns the wheel by distance over radius: 1 m on a 0.3 m wheel is 3.33
  // radians, about 191 degrees.
  float expected = glm::degrees(rolled / 0.3f);
  EXPECT_NEAR(
      std::remainder(degreesAbout(drawn, "Wheel_RL", {1, 0, 0}) - turned - expected, 360.0f), 0.0f,
      2.0f);
  // Green runs out at 10 s: the car slows to a stop at the line, 10 m short of the junction.
  bool braked = false;
  auto stopped = [] { return TrafficSystem::simulation()->cars().at(0).speed < 0.05f; };
  // Gives the car up to 20 s to stop, so one that never does ends in the failed check after the
  // loop and not in an endless run.
  for (int i = 0; i < static_cast<int>(20.0 / kDt) && !stopped(); ++i) {
    frames(1);
    const float speed = TrafficSystem::simulation()->cars().at(0).speed;
    // Counts the lamp only above 2 m/s, so one that lights just when the car stands would not
    // pass.
    braked = braked || (drawn.lit("lamp_brake") && speed > 2.0f);
  }
  ASSERT_TRUE(stopped());
  EXPECT_TRUE(braked) << "while it slowed, before it stood";
  // The position is the car's middle, half its 4.2 m length behind its nose, so a nose at the line
  // puts it near z = -12.1.
  EXPECT_NEAR(car.transform().position().z, -10.0f - 2.1f, 1.5f) << "held at the stop line";
  // Half a second after stopping, the speed no longer falls, yet the lamp has to stay lit.
  frames(30);
  EXPECT_TRUE(drawn.lit("lamp_brake")) << "waiting at the light";
}

}  // namespace
}  // namespace fb::test
