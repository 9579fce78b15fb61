// The traffic on roads: vehicles follow their lanes, keep their gaps, obey the lights, and come
// and go by distance from the reference.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/EngineFixture.h"
#include "engine/Transform.h"
#include "host/GameEngine.h"
#include "traffic/LaneGraph.h"
#include "traffic/SpawnPointSelector.h"
#include "traffic/TrafficLanes.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"

namespace fb::test {
namespace {

// Width, height and length in metres; a car's length lies along its forward axis, z.
const glm::vec3 kCarSize(1.8f, 1.5f, 4.2f);

// A figure of eight through one lit junction at the origin: traffic crosses it heading +x, loops
// round to cross it again heading +z, and loops back. East of the junction the road forks into
// two lanes that merge again.
std::shared_ptr<LaneGraph> figureEight() {
  // The tests' distances count on these lane lengths: West and East 32 m, Bend 40 m, South 40 + 32
  // = 72 m, North 32 + 40 + 40 = 112 m. Connected lanes share their end points exactly, so a car
  // passes from one to the next without a jump.
  auto g = std::make_shared<LaneGraph>();
  int west = g->addLane("West", {{-40, 0, 0}, {-8, 0, 0}}, 12.0f);
  int crossEast = g->addLane("CrossEast", {{-8, 0, 0}, {8, 0, 0}}, 10.0f);
  int east = g->addLane("East", {{8, 0, 0}, {40, 0, 0}}, 12.0f);
  int bend = g->addLane("Bend", {{40, 0, 0}, {40, 0, -40}}, 12.0f);
  int bypass = g->addLane("Bypass", {{40, 0, 0}, {60, 0, -20}, {40, 0, -40}}, 12.0f);
  int south = g->addLane("South", {{40, 0, -40}, {0, 0, -40}, {0, 0, -8}}, 12.0f);
  int crossNorth = g->addLane("CrossNorth", {{0, 0, -8}, {0, 0, 8}}, 10.0f);
  int north = g->addLane("North", {{0, 0, 8}, {0, 0, 40}, {-40, 0, 40}, {-40, 0, 0}}, 12.0f);
  g->connect(west, crossEast);
  g->connect(crossEast, east);
  g->connect(east, bend);
  g->connect(east, bypass);
  g->connect(bend, south);
  g->connect(bypass, south);
  g->connect(south, crossNorth);
  g->connect(crossNorth, north);
  g->connect(north, west);
  // Two phases, West first and then South. The stop line of an approach is the end of its lane, 8
  // m before the middle of the junction.
  g->addLight({0, 0, 0}, {{west}, {south}});
  return g;
}

struct Placement {
  glm::vec3 position;
  float yaw;
};

// The bus belongs to the World given to buildRoads, so this must not be used after that world is
// gone.
struct Roads {
  GameObject& bus;
  std::vector<Ref<GameObject>> pool;
};

// Metres from the reference: vehicles are added no nearer than add and taken away beyond remove.
// With {40, 120} and the bus at z = 500 on a lane along +z, they are added between z = 540 and z =
// 620.
struct Band {
  float add = 5.0f;
  float remove = 400.0f;
};

// By default the bus stands off the roads, facing them, and every lane point is within the band.
Roads buildRoads(World& world, std::shared_ptr<const LaneGraph> graph, int cars,
                 const Placement& bus = {glm::vec3(100, 0, 100), 225.0f}, Band band = {}) {
  world.create("Roads").addComponent<TrafficLanes>().graph = std::move(graph);
  GameObject& reference = world.create("Bus");
  reference.transform().setPositionAndRotation(bus.position, yawRotation(bus.yaw));
  std::vector<Ref<GameObject>> pool;
  for (int i = 0; i < cars; ++i) {
    GameObject& car = world.create("Car" + std::to_string(i + 1));
    // The scale carries the car's dimensions; overlap halves its x and z to get the box on the
    // ground.
    car.transform().setLocalScale(kCarSize);
    pool.emplace_back(&car);
  }
  // The last two values are the green and yellow times in seconds, from which the moments in the
  // light tests follow. The pool is passed without a move because the returned Roads still needs
  // it.
  TrafficSystem::initialise(reference,
                            TrafficSettings{cars, pool, band.add, band.remove, 10.0f, 3.0f});
  // A default that placeAt can replace. Tests with fixed places call it after buildRoads but
  // before the first step, as that step is when the cars appear.
  TrafficSystem::setSpawnPointSelector(TrafficSystem::forwardSelector());
  TrafficSystem::setDensity(cars);
  return Roads{reference, std::move(pool)};
}

// Puts the slot-th vehicle where a test wants it.
class PlacedSelector final : public SpawnPointSelector {
 public:
  explicit PlacedSelector(std::vector<LanePoint> at) : at_(std::move(at)) {}
  SpawnPoint select(const Transform& /*reference*/, const SpawnRequest& request) const override {
    // The slot is the index into the list, so placeAt needs a place for each slot that will be
    // filled. The reference's position plays no part.
    const LanePoint& p = at_[static_cast<std::size_t>(request.slot)];
    return SpawnPoint{.lane = p.lane, .distance = p.distance};
  }

 private:
  std::vector<LanePoint> at_;
};

// Drops the height: the y of the result holds the world's z.
glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}

// Two boxes on the ground overlap unless some axis of either separates them.
bool overlap(const Transform& a, const Transform& b) {
  // A separating-axis test: for two rectangles it is enough to try the two side directions of
  // each, four axes in all. If the projections of the boxes leave a gap on one of them, the boxes
  // are apart.
  glm::vec2 centre[2] = {ground(a.position()), ground(b.position())};
  glm::vec2 axes[4];
  glm::vec2 half[2];
  const Transform* t[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    glm::vec2 f = glm::normalize(ground(t[i]->forward()));
    axes[2 * i] = f;
    axes[2 * i + 1] = glm::vec2(-f.y, f.x);
    // Half the length goes first and half the width second, in the same order as the two axes
    // stored for the box.
    half[i] = glm::vec2(t[i]->lossyScale().z, t[i]->lossyScale().x) * 0.5f;
  }
  for (const glm::vec2& axis : axes) {
    // The sum of both boxes' half extents along this axis. For two cars in line it is 2.1 + 2.1 =
    // 4.2 m along their heading, so centres 5 m apart are separated there.
    float reach = 0.0f;
    for (int i = 0; i < 2; ++i) {
      reach += half[i].x * std::abs(glm::dot(axes[2 * i], axis)) +
               half[i].y * std::abs(glm::dot(axes[2 * i + 1], axis));
    }
    // Equality counts as apart, so boxes that just touch do not overlap.
    if (std::abs(glm::dot(centre[1] - centre[0], axis)) >= reach) return false;
  }
  return true;
}

// How far `p` is from the lane's polyline, on the ground.
float offLane(const Lane& lane, const glm::vec3& p) {
  // Takes the nearest point over all segments. Clamping t keeps that point on the segment: for (3,
  // 10) against CrossNorth, t = 18 / 16 becomes 1, the nearest point is (0, 8), and the result is
  // about 3.6 m. Neighbouring points must differ, or the division by the squared length fails.
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
    glm::vec2 a = ground(lane.points[i]);
    glm::vec2 ab = ground(lane.points[i + 1]) - a;
    float t = std::clamp(glm::dot(ground(p) - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(ground(p), a + ab * t));
  }
  return best;
}

class LaneTraffic : public EngineTest {
 protected:
  // Needs buildRoads first, as the simulation is dereferenced without a check.
  TrafficSimulation& sim() { return *TrafficSystem::simulation(); }
  const Lane& lane(std::string_view name) { return sim().lanes()->lanes()[index(name)]; }
  std::size_t index(std::string_view name) {
    return static_cast<std::size_t>(sim().lanes()->find(name));
  }
  void placeAt(std::vector<std::pair<std::string_view, float>> places) {
    std::vector<LanePoint> at;
    for (const auto& [name, distance] : places) {
      at.push_back(LanePoint{static_cast<int>(index(name)), distance});
    }
    TrafficSystem::setSpawnPointSelector(std::make_shared<PlacedSelector>(std::move(at)));
  }
  // Gives null when the vehicle is not driving. The pointer leads into the simulation's own list,
  // so a test may keep it across steps only while that list does not drop or move the entry.
  const TrafficCar* car(const GameObject& vehicle) {
    for (const TrafficCar& c : sim().cars()) {
      if (c.vehicle.get() == &vehicle) return &c;
    }
    return nullptr;
  }
};

TEST_F(LaneTraffic, TenMinutesOfTwentyCarsStayOnTheirLanesApartAndStopAtRed) {
  std::shared_ptr<LaneGraph> graph = figureEight();
  Roads roads = buildRoads(world(), graph, 20);
  // Adds up to 2 + 3 + 2 + 5 + 8 = 20 places, one per car. They are at least 14 m apart along the
  // road, which leaves 9.8 m between bumpers, so no place has to be refused for want of room.
  std::vector<std::pair<std::string_view, float>> spread;
  for (float d : {0.0f, 16.0f}) spread.emplace_back("West", d);
  for (float d : {0.0f, 14.0f, 28.0f}) spread.emplace_back("East", d);
  for (float d : {10.0f, 25.0f}) spread.emplace_back("Bend", d);
  for (float d = 0.0f; d < 70.0f; d += 14.0f) spread.emplace_back("South", d);
  for (float d = 0.0f; d < 112.0f; d += 14.0f) spread.emplace_back("North", d);
  placeAt(spread);
  step();
  ASSERT_EQ(sim().cars().size(), 20u) << "the whole pool fits on the loop";
  std::vector<float> travelled(20, 0.0f);
  std::vector<glm::vec3> last(20);
  for (std::size_t i = 0; i < 20; ++i) last[i] = roads.pool[i]->transform().position();
  int overlaps = 0, offLanes = 0, redCrossings = 0;
  // Ten minutes at 60 steps a second.
  for (int s = 0; s < 10 * 60 * 60; ++s) {
    // A copy, because the step changes the list itself. Entry i is then compared with entry i
    // after the step, which relies on the cars keeping their order.
    std::vector<TrafficCar> before = sim().cars();
    step();
    const std::vector<TrafficCar>& cars = sim().cars();
    ASSERT_EQ(cars.size(), 20u) << "step " << s;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      const Transform& t = cars[i].vehicle->transform();
      const Lane& on = graph->lanes()[static_cast<std::size_t>(cars[i].lane())];
      if (offLane(on, t.position()) > 1e-3f) ++offLanes;
      const TrafficCar& was = before[i];
      const Lane& from = graph->lanes()[static_cast<std::size_t>(was.lane())];
      // The distance is that of the car's centre, so its front is half.z further on. On West, 32 m
      // long, the front reaches the line when the centre is at 29.9 m. A change of lane counts as
      // well, because the distance then starts over on the next lane.
      bool crossed =
          was.distance + was.half.z < from.length() &&
          (cars[i].lane() != was.lane() || cars[i].distance + was.half.z >= from.length());
      if (crossed && sim().signal(was.lane()) == Signal::Red) ++redCrossings;
      for (std::size_t j = i + 1; j < cars.size(); ++j) {
        if (overlap(t, cars[j].vehicle->transform())) ++overlaps;
      }
    }
    for (std::size_t i = 0; i < 20; ++i) {
      glm::vec3 now = roads.pool[i]->transform().position();
      travelled[i] += glm::distance(now, last[i]);
      last[i] = now;
    }
  }
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(offLanes, 0);
  EXPECT_EQ(redCrossings, 0);
  for (std::size_t i = 0; i < 20; ++i) {
    // 1000 m in 600 s is an average of under 2 m/s, low enough to allow for waits at the lights
    // but not for a jam that lasts.
    EXPECT_GT(travelled[i], 1000.0f) << "car " << i + 1 << " kept going round";
  }
}

TEST_F(LaneTraffic, VehiclesFaceAlongTheirLaneAndRestOnIt) {
  buildRoads(world(), figureEight(), 6);
  for (int s = 0; s < 600; ++s) {
    step();
    for (const TrafficCar& c : sim().cars()) {
      const Transform& t = c.vehicle->transform();
      LanePoint at{c.lane(), c.distance};
      // The lane points lie on the road, while the car's position is the middle of its box, half
      // its height or 0.75 m above.
      glm::vec3 expected = sim().lanes()->pointAt(at) + glm::vec3(0, kCarSize.y / 2, 0);
      ASSERT_LT(glm::distance(t.position(), expected), 1e-3f);
      // A dot product above 0.999 allows a deviation of roughly 2.5 degrees.
      ASSERT_GT(glm::dot(t.forward(), sim().lanes()->directionAt(at)), 0.999f);
    }
  }
}

TEST_F(LaneTraffic, TheLightsTakeTurnsGreenThenYellow) {
  buildRoads(world(), figureEight(), 0);
  struct Case {
    double at;
    Signal west, south;
  };
  // A phase is 10 s of green and 3 s of yellow, so a full cycle takes 26 s: West is green to 10
  // and yellow to 13, South green to 23 and yellow to 26, then West again. The times must rise,
  // since the loop below can only step forward.
  const Case cases[] = {{0.5, Signal::Green, Signal::Red},   {9.9, Signal::Green, Signal::Red},
                        {10.5, Signal::Yellow, Signal::Red}, {13.5, Signal::Red, Signal::Green},
                        {23.5, Signal::Red, Signal::Yellow}, {26.5, Signal::Green, Signal::Red}};
  for (const Case& c : cases) {
    while (sim().elapsed() < c.at) step();
    EXPECT_EQ(sim().signal(static_cast<int>(index("West"))), c.west) << c.at;
    EXPECT_EQ(sim().signal(static_cast<int>(index("South"))), c.south) << c.at;
    EXPECT_EQ(sim().signal(static_cast<int>(index("East"))), Signal::Green) << "no light";
  }
}

// One car on the south approach while its light is red waits at the line, and goes on green.
TEST_F(LaneTraffic, ACarWaitsAtARedStopLineAndGoesOnGreen) {
  Roads roads = buildRoads(world(), figureEight(), 1);
  placeAt({{"South", 30.0f}});
  step();
  const TrafficCar* c = car(*roads.pool[0]);
  ASSERT_NE(c, nullptr);
  // The pointer stays good here because the single car is neither removed nor added again. The
  // loop ends just short of the change, so the checks after it still see the car waiting.
  while (sim().elapsed() < 12.9) {  // south turns green at 13 s
    step();
    ASSERT_LT(c->distance + c->half.z, lane("South").length()) << "crossed on red";
  }
  float front = c->distance + c->half.z;
  EXPECT_GT(front, lane("South").length() - 1.5f) << "waits right at the line";
  EXPECT_NEAR(c->speed, 0.0f, 1e-3f);
  while (sim().elapsed() < 16.0) step();
  // With its front within 1.5 m of the line, the centre has at most 3.6 m left on the lane and 3 s
  // of green to cover them.
  EXPECT_NE(c->lane(), static_cast<int>(index("South"))) << "drove on at green";
}

// Green ends 10 s in. Both cars start from rest on the north leg: by then the one ahead is
// about 10 m short of the west stop line at full speed and goes on over it; the one 30 m back
// can still stop in comfort, and does.
TEST_F(LaneTraffic, AtYellowOnlyACarThatCanStopInComfortStops) {
  Roads roads = buildRoads(world(), figureEight(), 2);
  // Slot 0 is the car ahead. Its front has 112 - 48 + 32 - 2.1 = 93.9 m to the West stop line, and
  // that of the car behind 123.9 m.
  placeAt({{"North", 48.0f}, {"North", 18.0f}});
  step();
  const TrafficCar* ahead = car(*roads.pool[0]);
  const TrafficCar* behind = car(*roads.pool[1]);
  ASSERT_TRUE(ahead && behind);
  int west = static_cast<int>(index("West"));
  while (sim().signal(west) == Signal::Green) step();
  // Without this the later check that the car has left West would also pass for one that had never
  // reached it, or had crossed before yellow.
  ASSERT_EQ(ahead->lane(), west) << "still short of the line at yellow";
  float line = lane("West").length();
  EXPECT_GT(ahead->speed, 10.0f);
  while (sim().signal(west) == Signal::Yellow) step();
  EXPECT_NE(ahead->lane(), west) << "went on over the line before red";
  // Runs from 13 s to 18 s, well before West turns green again at 26 s.
  step(5 * 60);  // red until the south phase ends
  EXPECT_EQ(behind->lane(), west);
  EXPECT_LT(behind->distance + behind->half.z, line) << "stopped at yellow";
  EXPECT_GT(behind->distance + behind->half.z, line - 1.5f);
}

TEST_F(LaneTraffic, ACarStopsShortOfTheReferenceInItsLaneAndDrivesOnWhenItLeaves) {
  Roads roads = buildRoads(world(), figureEight(), 1);
  // 72 m along North is the corner at (-40, 40), so the bus set down at z = 10 stands 30 m ahead.
  placeAt({{"North", 32.0f + 40.0f}});  // the last leg, heading -z along x = -40
  step();
  const TrafficCar* c = car(*roads.pool[0]);
  ASSERT_NE(c, nullptr);
  roads.bus.transform().setPosition(glm::vec3(-40, 0, 10));  // on the lane, ahead of the car
  step(10 * 60);
  glm::vec3 at = roads.pool[0]->transform().position();
  // Measured from the car's front to the middle of the bus. The limits of 6 and 10 m therefore put
  // the car's centre between 8.1 and 12.1 m away.
  float gap = glm::distance(ground(at), glm::vec2(-40, 10)) - kCarSize.z / 2;
  EXPECT_GE(gap, 6.0f) << "keeps the reference's reach";
  EXPECT_LT(gap, 10.0f) << "waits close behind it";
  EXPECT_NEAR(c->speed, 0.0f, 1e-3f);
  roads.bus.transform().setPosition(glm::vec3(-60, 0, 10));  // beside the lane: no longer in it
  step(3 * 60);
  EXPECT_GT(c->speed, 4.0f);
}

TEST_F(LaneTraffic, ACarQueuesBehindAStoppedOne) {
  Roads roads = buildRoads(world(), figureEight(), 2);
  placeAt({{"South", 40.0f}, {"South", 20.0f}});
  // South stays red until 13 s, so the cars have 12 s to close up and come to rest.
  step(12 * 60);  // the south light is red all along: both wait on the approach
  const TrafficCar* ahead = car(*roads.pool[0]);
  const TrafficCar* behind = car(*roads.pool[1]);
  ASSERT_TRUE(ahead && behind);
  ASSERT_EQ(ahead->lane(), behind->lane());
  // Both distances are of centres on the same lane, so taking off one full length leaves the space
  // between bumpers. It starts at 20 - 4.2 = 15.8 m.
  float gap = ahead->distance - behind->distance - kCarSize.z;
  EXPECT_GE(gap, 0.5f);
  EXPECT_LT(gap, 3.0f);
  EXPECT_NEAR(behind->speed, 0.0f, 1e-3f);
}

TEST_F(LaneTraffic, VehiclesComeAheadWithinTheBandAndGoBeyondTheRemoveDistance) {
  std::shared_ptr<LaneGraph> road = std::make_shared<LaneGraph>();
  int lane = road->addLane("Long", {{0, 0, 0}, {0, 0, 2000}}, 12.0f);
  road->connect(lane, lane);  // loops back to its start: only the band keeps the cars near
  Roads roads = buildRoads(world(), road, 4, {glm::vec3(0, 0, 500), 0.0f}, {40.0f, 120.0f});
  step();
  ASSERT_EQ(sim().cars().size(), 4u);
  for (const auto& v : roads.pool) {
    float z = v->transform().position().z;
    EXPECT_GE(z, 540.0f) << v->name();
    EXPECT_LE(z, 620.0f) << v->name();
    EXPECT_NEAR(v->transform().yawDegrees(), 0.0f, 1e-3f) << "along the lane";
  }
  // The cars drive away from the standing bus: each one leaving the band is taken away and
  // comes back in it, behind the others.
  std::vector<float> last;
  for (const auto& v : roads.pool) last.push_back(v->transform().position().z);
  int comebacks = 0;
  // In 8 s a car at 12 m/s covers up to 96 m, more than the 80 m depth of the band, so cars do
  // leave it during the run.
  for (int s = 0; s < 8 * 60; ++s) {
    step();
    // The count holds even on a step that takes a car away, so its slot has to be refilled within
    // that same step.
    EXPECT_EQ(sim().cars().size(), 4u) << "step " << s;
    for (std::size_t i = 0; i < roads.pool.size(); ++i) {
      glm::vec3 at = roads.pool[i]->transform().position();
      // A car at 12 m/s moves 0.2 m in a step, which the extra half metre covers.
      ASSERT_LE(glm::distance(at, glm::vec3(0, 0, 500)), 120.5f) << "at most a step past it";
      // Cars drive towards +z and the lane's far end lies well outside the band, so a smaller z
      // means the car was taken away and added again.
      if (at.z < last[i]) {
        ++comebacks;
        EXPECT_GE(at.z, 540.0f) << "added again ahead, in the band";
      }
      last[i] = at.z;
    }
  }
  EXPECT_GE(comebacks, 2);
}

TEST_F(LaneTraffic, NewVehiclesNeverLandOnAnotherOrOnTheReference) {
  std::shared_ptr<LaneGraph> road = std::make_shared<LaneGraph>();
  road->addLane("Short", {{0, 0, 0}, {0, 0, 30}}, 12.0f);
  // The pool of ten is larger than the road can hold, so some slots have to stay empty rather than
  // be filled on top of another car.
  Roads roads = buildRoads(world(), road, 10, {glm::vec3(0, 0, -10), 0.0f}, {5.0f, 60.0f});
  step();
  // 30 m of road holds at most 30 / (4.2 + 2) cars keeping their gap.
  EXPECT_LE(sim().cars().size(), 5u);
  // The lower bound keeps the pair check below from passing for want of pairs.
  EXPECT_GE(sim().cars().size(), 2u);
  const std::vector<TrafficCar>& cars = sim().cars();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    for (std::size_t j = i + 1; j < cars.size(); ++j) {
      EXPECT_FALSE(overlap(cars[i].vehicle->transform(), cars[j].vehicle->transform()));
    }
  }
}

TEST_F(LaneTraffic, ACarAtTheEndOfADeadEndIsTakenAwayAndAddedAgain) {
  std::shared_ptr<LaneGraph> road = std::make_shared<LaneGraph>();
  road->addLane("DeadEnd", {{0, 0, 0}, {0, 0, 60}}, 12.0f);
  // The far ends of the lane are about 36 m from the bus, far inside the 400 m limit, so it is the
  // end of the road and not the distance that takes the car away.
  Roads roads = buildRoads(world(), road, 1, {glm::vec3(20, 0, 30), 225.0f});
  step();
  ASSERT_EQ(sim().cars().size(), 1u);
  int restarts = 0;
  float last = sim().cars()[0].distance;
  for (int s = 0; s < 15 * 60; ++s) {
    step();
    // Leaves last as it was while the road is empty, so a return some steps after the removal is
    // still seen as one restart.
    if (sim().cars().empty()) continue;
    float now = sim().cars()[0].distance;
    if (now < last) ++restarts;
    last = now;
    ASSERT_LE(roads.pool[0]->transform().position().z, 60.0f);
  }
  EXPECT_EQ(restarts, 1) << "driven to the end once, then back at the start";
}

TEST_F(LaneTraffic, ARemovedVehicleLeavesTheRoadsAndItsSlotIsRefilled) {
  buildRoads(world(), figureEight(), 3);
  // Leaves one of the three vehicles in the pool spare, so the refill can use it or the removed
  // one; the test checks only the count.
  TrafficSystem::setDensity(2);
  step(60);
  GameObject* hit = sim().driving()[0];
  TrafficSystem::removeVehicle(*hit);
  // Checked before the next step: the removal takes effect within the call, and the refill comes
  // with the step.
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_EQ(car(*hit), nullptr);
  step();
  EXPECT_EQ(sim().cars().size(), 2u) << "its slot refilled";
  EXPECT_EQ(TrafficSystem::removedCount(), 1);
}

TEST_F(LaneTraffic, LightTimesThatCannotRunFallBackWithAnError) {
  Roads roads = buildRoads(world(), figureEight(), 0);
  // A second initialise replaces the settings of the first. Neither a zero green nor a negative
  // yellow is kept: they become 10 s and 3 s, and the log names each setting.
  TrafficSystem::initialise(roads.bus, TrafficSettings{0, {}, 5.0f, 400.0f, 0.0f, -1.0f});
  EXPECT_TRUE(logged("greenLightTime"));
  EXPECT_TRUE(logged("yellowLightTime"));
  EXPECT_EQ(sim().settings().greenLightTime, 10.0f);
  EXPECT_EQ(sim().settings().yellowLightTime, 3.0f);
}

// Builds its own engine from the seed, so two calls share no world. The positions are copied out
// because the vehicles go with the engine at the return.
std::vector<glm::vec3> positionsAfter(std::uint64_t seed, int steps) {
  GameOptions options;
  options.seed = seed;
  GameEngine engine(options);
  Roads roads = buildRoads(engine.world(), figureEight(), 12);
  for (int i = 0; i < steps; ++i) engine.frame(kDt);
  std::vector<glm::vec3> at;
  for (const auto& v : roads.pool) at.push_back(v->transform().position());
  return at;
}

TEST(LaneTrafficSeed, TheSameSeedDrivesTheSameWay) {
  std::vector<glm::vec3> once = positionsAfter(7, 3600);
  std::vector<glm::vec3> again = positionsAfter(7, 3600);
  // Compares the floats exactly, without tolerance, after 60 s of driving with 12 cars. A step
  // that depended on real time or on memory addresses could make the two runs differ.
  EXPECT_EQ(once, again);
}

}  // namespace
}  // namespace fb::test
