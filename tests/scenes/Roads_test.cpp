// The roads of the level files: how the lane reader treats broken ones, what the shipped ones
// cover, and the traffic driving them in a scene.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/ContentReader.h"
#include "content/GameContent.h"
#include "content/LaneReader.h"
#include "engine/Log.h"
#include "physics/RigidBody.h"
#include "support/GameFixture.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"

namespace fb {
namespace {

// Feeds small road sets to the lane reader and checks the logged error and what is left of the
// graph, then measures the shipped scenes' level data against their lanes, and last lets a started
// scene drive a car. The reader's tests build on these two good lanes, A running into B at (0, 0,
// 20), and each error case adds one broken lane or light, so that a loss can be put down to the
// addition. Distances to a lane are taken on the ground, with height left out.
const char* kGood = R"({"name": "A", "points": [[0, 0, 0], [0, 0, 20]], "speed": 12, "next": ["B"]},
                      {"name": "B", "points": [[0, 0, 20], [20, 0, 20]], "speed": 10})";

TEST(LaneReaderErrors, NameTheFileTheLaneAndTheFieldAndDropOnlyWhatIsBroken) {
  struct Case {
    std::string lanes;
    std::string lights;
    std::string error;
    // With a broken lane added, 2 means it was dropped whole and 3 that it stayed and lost only
    // its bad link. A broken light leaves the two good lanes.
    std::size_t lanesKept;
  };
  // Messages count from 1, so a nameless lane after A and B is lane 3. The 28.3 m is the gap from
  // C's end at (20, 0, 0) to B's start at (0, 0, 20), the root of 400 + 400. Of the large numbers,
  // 1e20 fits a float but lies past the 100000 m limit, while 1e39 is more than a float can hold.
  const Case cases[] = {
      {R"({"points": [[0, 0, 0], [0, 0, 5]], "speed": 5})", "",
       "roads: lane 3: field 'name': is missing", 2},
      {R"({"name": "A", "points": [[5, 0, 0], [5, 0, 5]], "speed": 5})", "",
       "roads: lane 'A': field 'name': is the name of another lane", 2},
      {R"({"name": "C", "points": [[0, 0, 0]], "speed": 5})", "",
       "roads: lane 'C': field 'points': expected at least 2 different [x, y, z] points", 2},
      {R"({"name": "C", "points": [[0, 0, 0], [0, 0, 0]], "speed": 5})", "",
       "roads: lane 'C': field 'points': expected at least 2 different", 2},
      {R"({"name": "C", "points": [[0, 0], [0, 0, 5]], "speed": 5})", "",
       "roads: lane 'C': field 'points': expected a list of [x, y, z] points", 2},
      {R"({"name": "C", "points": [[0, 0, 0], [0, 0, 5]], "speed": 0})", "",
       "roads: lane 'C': field 'speed': expected metres per second above 0", 2},
      {R"({"name": "C", "points": [[0, 0, 0], [0, 0, 5]]})", "",
       "roads: lane 'C': field 'speed': is missing", 2},
      {R"({"name": "C", "points": [[20, 0, 20], [20, 0, 0]], "speed": 5, "next": ["D"]})", "",
       "roads: lane 'C': field 'next': no lane named 'D'", 3},
      {R"({"name": "C", "points": [[20, 0, 20], [20, 0, 0]], "speed": 5, "next": ["B"]})", "",
       "roads: lane 'C': field 'next': lane 'B' starts 28.3 m from this lane's end", 3},
      {R"({"name": "C", "points": [[20, 0, 20], [20, 0, 0]], "speed": 5, "next": [3]})", "",
       "roads: lane 'C': field 'next': expected lane names", 3},
      {"", R"({"position": [0, 0, 20], "phases": [["A"]]})",
       "roads: light 1: field 'phases': expected at least 2 phases", 2},
      {"", R"({"position": [0, 0, 20], "phases": [["A"], ["Z"]]})",
       "roads: light 1: field 'phases': phase 2: no lane named \"Z\"", 2},
      {"", R"({"position": [0, 0, 20], "phases": [["A"], ["A", "B"]]})",
       "roads: light 1: field 'phases': phase 2: lane \"A\" is under a light already", 2},
      {"", R"({"phases": [["A"], ["B"]]})", "roads: light 1: field 'position': is missing", 2},
      {R"({"name": "C", "points": [[0, 0, 0], [1e20, 0, 5]], "speed": 5})", "",
       "roads: lane 'C': field 'points': expected a list of [x, y, z] points within 100000 m", 2},
      {R"({"name": "C", "points": [[0, 0, 0], [0, 0, 5]], "speed": 1e39})", "",
       "roads: lane 'C': field 'speed': expected a finite number", 2},
  };
  for (const Case& c : cases) {
    // A fresh log for each case, so its first line belongs to this case.
    Log log;
    ContentReader in(log, "CityMode.json");
    // The comma is added only with an extra lane: a trailing one is not valid JSON, and parsing
    // would throw.
    std::string lanes = std::string(kGood) + (c.lanes.empty() ? "" : ", " + c.lanes);
    auto roads =
        nlohmann::json::parse(R"({"lanes": [)" + lanes + R"(], "lights": [)" + c.lights + "]}");
    std::shared_ptr<const LaneGraph> graph = LaneReader::read(in, roads);
    ASSERT_FALSE(log.lines().empty()) << c.error;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The expected text may therefore stop short of the full message.
    EXPECT_EQ(log.lines().front().text.rfind("CityMode.json: " + c.error, 0), 0u)
        << log.lines().front().text;
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->lanes().size(), c.lanesKept) << c.error;
    int a = graph->find("A");
    // Links are held as indices into the lane list. In the case with a second lane A, which has no
    // links, this also shows that the name still leads to the first one.
    EXPECT_EQ(graph->lanes()[static_cast<std::size_t>(a)].next, std::vector<int>{graph->find("B")})
        << "the good link survives: " << c.error;
  }
}

TEST(LaneReaderErrors, AGoodLightPutsEachPhasesLanesUnderIt) {
  Log log;
  ContentReader in(log, "CityMode.json");
  auto roads = nlohmann::json::parse(
      std::string(R"({"lanes": [)") + kGood +
      R"(], "lights": [{"position": [0, 0, 20], "phases": [["A"], ["B"]]}]})");
  std::shared_ptr<const LaneGraph> graph = LaneReader::read(in, roads);
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(graph->lights().size(), 1u);
  // Indices in the graph count from 0, unlike those in the messages: A is lane 0, under light 0 in
  // phase 0, and B is lane 1, in phase 1.
  EXPECT_EQ(graph->lanes()[0].light, 0);
  EXPECT_EQ(graph->lanes()[0].phase, 0);
  EXPECT_EQ(graph->lanes()[1].phase, 1);
}

TEST(LaneReaderErrors, NoLanesGiveNoRoads) {
  Log log;
  ContentReader in(log, "CityMode.json");
  // An empty list is no error: the result is null and nothing is logged, so whoever uses the roads
  // has to test for null.
  EXPECT_EQ(LaneReader::read(in, nlohmann::json::parse(R"({"lanes": []})")), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

// The result's y holds the world's z.
glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}

// The nearest lane point to `p`, how far it is and the lane's direction there.
struct Nearest {
  // Metres on the ground from the point to the lane's centre line.
  float offset;
  glm::vec3 direction;
};
// The graph needs at least one lane: an empty one answers with lane -1, which is no index to read
// a point or direction by.
Nearest nearestLane(const LaneGraph& graph, const glm::vec3& p) {
  LanePoint at = graph.nearest(p);
  return Nearest{glm::distance(ground(graph.pointAt(at)), ground(p)), graph.directionAt(at)};
}

// Whatever the point, the search gives a lane to read: a point no offset can be measured from
// once gave lane -1, and reading it went past the lane list.
TEST(LaneGraphSearch, TheNearestLaneOfAnyPointIsALaneOfTheGraph) {
  LaneGraph graph;
  // The only lane has index 0, so that is the one right answer for each point below.
  graph.addLane("A", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f}}, 10.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // The last point is finite, but 1e30 squared is 1e60, past a float's 3.4e38, so a squared
  // distance to it is infinite as well.
  for (glm::vec3 p : {glm::vec3(inf, 0.0f, 0.0f), glm::vec3(std::nanf(""), 0.0f, 0.0f),
                      glm::vec3(1e30f, 0.0f, -1e30f)}) {
    EXPECT_EQ(graph.nearest(p).lane, 0) << p.x;
  }
  EXPECT_EQ(LaneGraph().nearest(glm::vec3(0.0f)).lane, -1) << "no lanes";
}

class ShippedRoads : public ::testing::TestWithParam<const char*> {
 protected:
  // Content is read through a static function, so these tests look at the data without starting a
  // scene.
  static const GameContent& content() { return test::GameFixture::content(); }
};

TEST_P(ShippedRoads, LeadEverywhereAndCarryTheDesignersTrafficClearOfTheWaitingPassengers) {
  const DrivingSceneSpec* scene = content().drivingScene(GetParam());
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->roads);
  const LaneGraph& roads = *scene->roads;
  EXPECT_GE(roads.lights().size(), 2u);
  // A lane with no next lane would be a dead end for the cars on it.
  for (const Lane& lane : roads.lanes()) EXPECT_FALSE(lane.next.empty()) << lane.name;

  // Gathers every car of the scene: the open world's first, if it has one, then each level's in
  // the loop below.
  std::vector<BodySpec> traffic =
      scene->openWorld ? scene->openWorld->traffic : std::vector<BodySpec>{};
  std::vector<Placement> spawns;
  for (const ModeSpec& mode : scene->modes) {
    for (const LevelSpec& level : mode.levels) {
      traffic.insert(traffic.end(), level.route.traffic.begin(), level.route.traffic.end());
      spawns.push_back(level.spawn);
      for (const StopSpec& stop : level.stops) {
        for (const Placement& p : stop.passengers) {
          // Keeps each waiting passenger at least 2.5 m from the nearest lane's line, which the
          // cars follow.
          EXPECT_GE(nearestLane(roads, p.position).offset, 2.5f)
              << stop.name << " passenger at " << p.position.x << "," << p.position.z;
        }
      }
    }
  }
  for (const BodySpec& car : traffic) {
    Nearest lane = nearestLane(roads, car.at.position);
    EXPECT_LT(lane.offset, 0.1f) << car.at.position.x << "," << car.at.position.z;
    // Yaw is measured from +z towards +x: a lane along (0, 0, 1) gives 0 degrees and one along (1,
    // 0, 0) gives 90.
    float yaw = glm::degrees(std::atan2(lane.direction.x, lane.direction.z));
    // The remainder brings the difference into -180 to 180, so angles either side of the wrap
    // compare as close: -179.5 against 180 differs by -359.5, which becomes 0.5.
    EXPECT_NEAR(std::remainder(yaw - car.at.yaw, 360.0f), 0.0f, 1.0f)
        << car.at.position.x << "," << car.at.position.z;
  }
  // The bus has more room than the cars: it may start up to 3.6 m off a lane's line, and its
  // heading is not checked here.
  for (const Placement& spawn : spawns) {
    EXPECT_LE(nearestLane(roads, spawn.position).offset, 3.6f) << "the bus starts on a road";
  }
}

// The parking scene is left out because it has no roads, which the test below expects.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedRoads,
                         ::testing::Values("CityMode", "OffRoadMode", "SnowMode"),
                         [](const auto& test) { return std::string(test.param); });

TEST(ShippedRoadsParking, TheLotHasNoTraffic) {
  EXPECT_FALSE(test::GameFixture::content().drivingScene("ParkingMode")->roads);
}

class TrafficInAScene : public test::GameFixture {};

TEST_F(TrafficInAScene, DrivesTheScenesLanesWithKinematicCars) {
  start(0, 0, 0);
  seconds(7.0);  // the level arms its traffic 5 s in
  TrafficSimulation* traffic = TrafficSystem::simulation();
  ASSERT_NE(traffic, nullptr);
  ASSERT_NE(traffic->lanes(), nullptr);
  // The same pointer, not just equal lanes: the simulation drives on the content's own graph.
  EXPECT_EQ(traffic->lanes(), content().drivingScene("CityMode")->roads.get());
  // Must hold before the first car is read, since an empty list has no element 0.
  ASSERT_EQ(traffic->cars().size(), 1u) << "the level's density";
  const TrafficCar& car = traffic->cars()[0];
  GameObject& vehicle = *car.vehicle;
  // A kinematic body is moved by code and not by forces, so the movement measured below comes from
  // the simulation.
  EXPECT_TRUE(vehicle.getComponent<RigidBody>()->isKinematic);
  EXPECT_EQ(vehicle.layer(), 14);
  // A copy of the position, so it keeps the old value while the car moves on.
  glm::vec3 before = vehicle.transform().position();
  seconds(2.0);
  // More than 1 m in 2 s asks for an average above 0.5 m/s, enough to tell driving from jitter.
  EXPECT_GT(glm::distance(vehicle.transform().position(), before), 1.0f) << "it drives";
}

}  // namespace
}  // namespace fb
