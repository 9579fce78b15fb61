// Passengers walking the bus's paths: what happens at each waypoint of the boarding path, who
// sits where, and the unloading at the last stop that wins the level.

#include <utility>

#include "look/Animator.h"
#include "play/route/RouteFixture.h"
#include "play/route/WaypointController.h"

namespace fb::test {
namespace {

using Path = std::vector<Ref<GameObject>>;
/// A trigger fired, with the waypoint the walker was turning toward when it fired.
using Fired = std::vector<std::pair<std::string, int>>;

// Sends passengers along short straight paths beside the bus and checks what boarding and getting
// off change. A test first calls drive(), since the helpers read the bus's position and the
// bridge, then lays the waypoints and creates walkers. walk() runs one walker until it goes out of
// sight, which is how both boarding and unloading end. The passenger count, seated figures, door
// button and sounds are then read from state that all walkers of the level share. The later tests
// try huge frames, raised waypoints, missing data and a finished level.
class Walkers : public RouteFixture {
 protected:
  /// `n` waypoints a metre apart along `step` from the bus.
  Path path(const std::string& name, int n, const glm::vec3& step) {
    Path points;
    glm::vec3 origin = bus().transform().position();
    for (int i = 0; i < n; ++i) {
      GameObject& p = engine.world().create(name + std::to_string(i));
      // The first waypoint is one whole step from the bus, so a passenger starting at the bus has
      // to walk to it.
      p.transform().setPosition(origin + step * static_cast<float>(i + 1));
      points.emplace_back(&p);
    }
    return points;
  }
  /// A passenger at the bus with a walker, enabled now: its first frame is the next one.
  WaypointController& passenger(const std::string& name) {
    GameObject& p = engine.world().create(name);
    p.transform().setPosition(bus().transform().position());
    p.addComponent<Animator>();
    return p.addComponent<WaypointController>();
  }
  /// Runs frames until the walker's object goes out of sight, noting the triggers it fires.
  Fired walk(WaypointController& walker, int limit = 600) {
    Ref<GameObject> walking(&walker.gameObject());
    Animator& animator = *walker.getComponent<Animator>();
    Fired fired;
    for (int i = 0; i < limit && walking->activeSelf(); ++i) {
      frames(1);
      const auto& all = animator.firedTriggers();
      // The animator's list only grows here, so starting at the number already noted pairs each
      // new trigger once with the waypoint current after that frame.
      for (std::size_t k = fired.size(); k < all.size(); ++k) {
        fired.emplace_back(all[k], walker.currentWaypoint);
      }
    }
    return fired;
  }
  void board(int stop, std::initializer_list<WaypointController*> walkers) {
    bridge().destinationCount = stop;
    // One after another: each walker is out of sight before frames are run for the next, though
    // all of them were created enabled.
    for (WaypointController* w : walkers) walk(*w);
  }
};

TEST_F(Walkers, AnEightPointPathClimbsAtTwoCallsAtFourWalksAtSixAndBoardsAtSeven) {
  drive(0, 0);
  bridge().WayPoints = path("Door", 8, glm::vec3(1, 0, 0));
  WaypointController& walker = passenger("Rider");
  GameObject& rider = walker.gameObject();
  gm().StationPassengerLength = 1;

  int framesTo4 = 0;
  // Counts in frames rather than walking to the end, because the call is timed from the turn
  // toward waypoint 4. The limit of 600 keeps a stuck walker from hanging the test.
  while (walker.currentWaypoint != 4 && framesTo4 < 600) {
    frames(1);
    ++framesTo4;
  }
  // Drops whatever was played on the way, so the counts below cover only the wait.
  sounds.take();
  almost(3.0);
  EXPECT_EQ(sounds.count("BoradingDialouge"), 0);
  frames(1);
  EXPECT_EQ(sounds.count("BoradingDialouge"), 1) << "three seconds after turning toward 4";

  // The three seconds just waited were also enough for the remaining four one-metre legs, so the
  // rider has boarded and the call sounded after it went out of sight.
  EXPECT_FALSE(rider.activeSelf());
  EXPECT_EQ(rider.getComponent<Animator>()->firedTriggers(),
            (Names{"IsWalk", "isStairs", "IsWalk"}));
  EXPECT_EQ(walker.currentWaypoint, 0);
  EXPECT_EQ(WaypointController::passengerCount(), 1);
  EXPECT_EQ(text("Passengers"), "1 / 12") << "one aboard, out of the bus's seats";
  EXPECT_EQ(shown(bridge().InBusPassengers), std::vector<int>{0});
  EXPECT_EQ(rider.parent(), bridge().Passengers_Parent.get());
  EXPECT_LT(
      glm::distance(rider.transform().position(), bridge().WayPoints[7]->transform().position()),
      walker.threshold);
  EXPECT_TRUE(active("DoorButton")) << "the only passenger of the stop is in";
}

TEST_F(Walkers, ShorterPathsSkipTheRulesOfTheWaypointsTheyLack) {
  struct Case {
    int points;
    Fired fired;
    long calls;
  };
  // A waypoint's rule applies when the walker turns toward it, so the path must contain that
  // index: the stairs need 3 points, the call 5 and the second walk 7. With 5 points the walker
  // turns toward index 4, its last, and one call follows.
  const Case cases[] = {
      {1, {{"IsWalk", 0}}, 0},
      {2, {{"IsWalk", 0}}, 0},
      {3, {{"IsWalk", 0}, {"isStairs", 2}}, 0},
      {4, {{"IsWalk", 0}, {"isStairs", 2}}, 0},
      {5, {{"IsWalk", 0}, {"isStairs", 2}}, 1},
      {6, {{"IsWalk", 0}, {"isStairs", 2}}, 1},
      {7, {{"IsWalk", 0}, {"isStairs", 2}, {"IsWalk", 6}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " waypoints");
    // Each path gets a newly started level, so the count is expected to be 1 every time, and
    // drive() also discards sounds played before.
    drive(0, 0);
    bridge().WayPoints = path("Door", c.points, glm::vec3(0, 0, 1));
    WaypointController& walker = passenger("Rider");
    EXPECT_EQ(walk(walker), c.fired);
    EXPECT_EQ(WaypointController::passengerCount(), 1) << "boards on reaching the last one";
    // The call comes three seconds after the turn toward waypoint 4, later than the boarding, so
    // it has to be waited for.
    seconds(3.0);
    EXPECT_EQ(sounds.count("BoradingDialouge"), c.calls);
  }
}

TEST_F(Walkers, TheDoorButtonComesBackOnlyWhenTheStopsLastPassengerIsIn) {
  drive(0, 0);
  bridge().WayPoints = path("Door", 2, glm::vec3(1, 0, 0));
  // Each boarding takes one off this number. It reaches 0 with the third rider, and only then does
  // the door button return.
  gm().StationPassengerLength = 3;
  struct Seen {
    std::string text;
    std::vector<int> seated;
    bool doorButton;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 3; ++i) {
    walk(passenger("Rider" + std::to_string(i + 1)));
    seen.push_back({text("Passengers"), shown(bridge().InBusPassengers), active("DoorButton")});
  }
  ASSERT_EQ(seen.size(), 3u);
  const Seen expected[] = {
      {"1 / 12", {0}, false}, {"2 / 12", {0, 1}, false}, {"3 / 12", {0, 1, 2}, true}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(seen[i].text, expected[i].text) << i;
    EXPECT_EQ(seen[i].seated, expected[i].seated) << i;
    EXPECT_EQ(seen[i].doorButton, expected[i].doorButton) << i;
  }
  EXPECT_EQ(gm().StationPassengerLength, 0);
}

TEST_F(Walkers, TheLevelIsWonWhenTheLastPassengerOfEveryStopIsOut) {
  drive(0, 0);
  stops(3);  // passengers board at two stops before the last one
  bridge().WayPoints = path("Door", 2, glm::vec3(1, 0, 0));
  bridge().BusDropWayPoints = path("Out", 3, glm::vec3(-1, 0, 0));
  WaypointController& first = passenger("Rider1");
  WaypointController& second = passenger("Rider2");
  board(1, {&first, &second});
  WaypointController& third = passenger("Rider3");
  board(2, {&third});
  EXPECT_EQ(WaypointController::passengerCount(), 3) << "a later stop's walkers keep the count";
  EXPECT_EQ(text("Passengers"), "3 / 12");

  // Equal to the number of stops, which makes this the last one: walkers shown again now take the
  // way out instead of boarding.
  bridge().destinationCount = 3;
  Names texts;
  std::vector<bool> won;
  for (WaypointController* w : {&first, &second, &third}) {
    w->gameObject().setActive(true);
    // The first frame after the showing already empties the seats, before the walker has gone
    // anywhere.
    frames(1);
    EXPECT_TRUE(shown(bridge().InBusPassengers).empty()) << "no one sits while they get off";
    walk(*w);
    texts.push_back(text("Passengers"));
    won.push_back(panelShown(GameManager::LevelCompletePanel));
  }
  EXPECT_EQ(texts, (Names{"2 / 12", "1 / 12", "0 / 12"}));
  EXPECT_EQ(won, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(sounds.count("UnboardingPassenger"), 3);
  EXPECT_EQ(third.gameObject().parent(), bridge().Passengers_Parent.get());
}

TEST_F(Walkers, AHugeFrameStillArrivesAtEachWaypointInTurn) {
  drive(0, 0);
  bridge().WayPoints = path("Door", 3, glm::vec3(0, 0, 1));
  WaypointController& walker = passenger("Rider");
  for (int i = 0; i < 2; ++i) {
    // Each frame must end exactly on the next waypoint, neither overshooting nor skipping one, so
    // three points take three frames.
    engine.frame(3.0);  // fifteen metres of walking for a one-metre leg
    const Transform& reached = bridge().WayPoints[static_cast<std::size_t>(i)]->transform();
    EXPECT_EQ(walker.transform().position(), reached.position()) << i;
    EXPECT_EQ(walker.currentWaypoint, i + 1);
  }
  engine.frame(3.0);
  EXPECT_EQ(WaypointController::passengerCount(), 1);
  EXPECT_FALSE(walker.gameObject().activeSelf());
}

TEST_F(Walkers, AWalkerTurnsTowardItsWaypointOnTheGround) {
  drive(0, 0);
  glm::vec3 origin = bus().transform().position();
  GameObject& up = engine.world().create("Up");
  up.transform().setPosition(origin + glm::vec3(10, 10, 0));  // up and to the +x side
  // The point is about 14 m away and two seconds of walking cover about 10 m, so the rider is
  // still on its way when its heading is read.
  bridge().WayPoints = {&up, &up};
  WaypointController& walker = passenger("Rider");
  frames(120);
  // The offset of 10 along x and 0 along z gives a yaw of 90 degrees. The 10 m of height must not
  // tilt the walker.
  EXPECT_NEAR(walker.transform().yawDegrees(), 90.0f, 0.5f);
  EXPECT_NEAR(walker.transform().forward().y, 0.0f, 1e-4f);
}

TEST_F(Walkers, MissingSceneDataIsReportedOnceAndCrashesNothing) {
  drive(0, 0);
  bridge().WayPoints = path("Door", 1, glm::vec3(1, 0, 0));
  // Leaves only figure 0. The second and third riders look for figures 1 and 2, get one report
  // each and are still counted.
  bridge().InBusPassengers.resize(1);
  walk(passenger("Rider1"));
  walk(passenger("Rider2"));
  walk(passenger("Rider3"));
  EXPECT_EQ(WaypointController::passengerCount(), 3);
  EXPECT_EQ(engine.log().count("has no seated figure 1"), 1u);
  EXPECT_EQ(engine.log().count("has no seated figure 2"), 1u);

  WaypointController& stranded = passenger("Rider4");
  // Changed before the walker's first frame. It then stands still for 30 frames, with one report
  // rather than thirty.
  ApplicationController::SelectedLevel() = 42;
  glm::vec3 at = stranded.transform().position();
  frames(30);
  EXPECT_EQ(stranded.transform().position(), at);
  EXPECT_EQ(engine.log().count("has no level 42"), 1u);
}

TEST_F(Walkers, NoOneIsHeardGettingOffOnceTheLevelIsOver) {
  drive(0, 0);
  WaypointController& walker = passenger("Rider");
  for (GameStatus status : {GameStatus::InGame, GameStatus::Pause, GameStatus::GameOver}) {
    GameManager::setGameStatus(status);
    walker.PlayUnboardingSound();
    // count() also takes the sounds, so each status is judged by its own play alone. A paused game
    // still plays it.
    EXPECT_EQ(sounds.count("UnboardingPassenger"), status == GameStatus::GameOver ? 0 : 1)
        << toString(status);
  }
}

}  // namespace
}  // namespace fb::test
