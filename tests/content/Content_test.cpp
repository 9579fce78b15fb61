/*
 * Loads the game's shipped content and requires it to come through without a log line, then feeds
 * the loaders small JSON texts with mistakes in them. The broken texts are written to a temporary
 * directory, read back through the same loaders, and judged twice: by the error text in the log
 * and by the value that stands in for the bad one. A bad field falls back to its default, a
 * refused level to the fallback level, and an unusable bus list to one bus. The log gathers lines
 * across loads, so tests that load repeatedly clear it before each case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ComfortFile.h"
#include "content/ContentReader.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "content/RouteCheck.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(ShippedContent, LoadsCleanWithTheGamesLevelCounts) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  // Any line in the log is a failure here, not just errors, and each one is reported with its own
  // text.
  for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
  ASSERT_GE(content.buses.buses().size(), 6u);
  EXPECT_EQ(content.buses.buses()[0].price, 0);
  int found[5] = {0, 0, 0, 0, 0};
  for (const DrivingSceneSpec& scene : content.drivingScenes) {
    for (const ModeSpec& mode : scene.modes) {
      // Counts are summed by mode index over all scenes, so a mode's levels may be spread over
      // several scenes and still have to add up to the catalog's number.
      found[mode.mode] += static_cast<int>(mode.levels.size());
      for (const LevelSpec& level : mode.levels) {
        EXPECT_FALSE(level.stops.empty());
        EXPECT_GT(level.reward, 0);
      }
    }
  }
  for (int mode = 0; mode < 5; ++mode) EXPECT_EQ(found[mode], LevelCatalog::kModeLevels[mode]);
  // Asserted because the next line goes through the pointer.
  ASSERT_NE(content.drivingScene("CityMode"), nullptr);
  EXPECT_TRUE(content.drivingScene("CityMode")->openWorld.has_value());
}

// The reference points into `content`, which must outlive it. The scene has to exist; a scene
// without modes or levels makes at() throw, which fails the test.
const LevelSpec& firstLevel(const GameContent& content, const char* scene) {
  return content.drivingScene(scene)->modes.at(0).levels.at(0);
}

// The first level of each mode is where a new player learns its route.
TEST(ShippedContent, TheFirstLevelsAreWholeRoutes) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  for (const char* scene : {"CityMode", "OffRoadMode", "SnowMode", "ParkingMode"}) {
    const LevelSpec& level = firstLevel(content, scene);
    // Passengers are required at the first two stops but not at the third, in line with the route
    // check further down: nobody can board at the last stop.
    ASSERT_EQ(level.stops.size(), 3u) << scene;
    EXPECT_FALSE(level.stops[0].passengers.empty()) << scene;
    EXPECT_FALSE(level.stops[1].passengers.empty()) << scene;
  }
  const RouteSpec& city = firstLevel(content, "CityMode").route;
  const std::size_t kinds[] = {city.tolls.size(),       city.washStations.size(),
                               city.repairShops.size(), city.checkpoints.size(),
                               city.inspections.size(), city.coins.size(),
                               city.diamonds.size(),    city.moveables.size(),
                               city.landMines.size(),   city.traffic.size()};
  for (std::size_t count : kinds) EXPECT_GE(count, 1u) << "City level 1 shows every route event";
  // Asserted before the single checkpoint is indexed.
  ASSERT_EQ(city.checkpoints.size(), 1u);
  EXPECT_FALSE(city.checkpoints[0].crashZones.empty());
  // With the three at the next stop this makes 5 passengers, the number that
  // TheGaragesSmallestBusBoundsEveryLevel expects in its error text. Changing the shipped level
  // means changing both tests.
  EXPECT_EQ(firstLevel(content, "CityMode").stops[0].passengers.size(), 2u);
  EXPECT_EQ(firstLevel(content, "CityMode").stops[1].passengers.size(), 3u);

  const LevelSpec& lot = firstLevel(content, "ParkingMode");
  EXPECT_TRUE(lot.camPosOnComplete.has_value());
  EXPECT_TRUE(lot.parkAreaDoor);
  EXPECT_FALSE(lot.route.props.empty());
}

// A level file written by hand, with one thing wrong in it.
class BrokenLevelFile : public ::testing::Test {
 protected:
  void SetUp() override { dir = temp.path(); }

  // Rewrites the same CityMode.json on each call, so a test can load case after case; that name is
  // also what the expected errors begin with. The default seat limit and bus room serve the tests
  // that are not about bus sizes.
  DrivingSceneSpec load(const std::string& json, SeatLimit seats = {}, const BusRoom& room = {}) {
    fs::path file = dir / "CityMode.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the text before the loader opens it.
    std::ofstream(file) << json;
    return LevelCatalog::load(file, log, seats, room);
  }
  std::string firstError() const { return log.lines().empty() ? "" : log.lines().front().text; }

  // A level that loads without errors, left open at the end so that `fields` can be added. The
  // text must be empty or start with a comma, as in `, "par": 95`. Naming a field that is already
  // there, such as "reward", makes a duplicate.
  static std::string level(const std::string& fields) {
    return R"({"description": "d", "reward": 100, "spawn": {"position": [0, 0, 0]},
               "stops": [{"position": [0, 0, 10]}])" +
           fields + "}";
  }
  static std::string file(const std::string& levels, int mode = 0) {
    // The mode's name is what the loader puts in front of the level number, as in "City level 3"
    // or "Parking level 3".
    const char* name = mode == LevelCatalog::kParkingMode ? "Parking" : "City";
    return R"({"scene": "CityMode", "modes": [{"mode": )" + std::to_string(mode) +
           R"(, "name": ")" + name + R"(", "levels": [)" + levels + "]}]}";
  }
  // Puts `third` at index 2 among plain levels, which the errors, counting from one, call level 3.
  // The count has to match what the mode expects: 10 for the City mode, 18 for the parking case.
  static std::string tenLevels(const std::string& third, int count = 10) {
    std::string levels;
    for (int i = 0; i < count; ++i) levels += (i ? "," : "") + (i == 2 ? third : level(""));
    return levels;
  }

  test::TempDir temp{"farebox-content"};
  fs::path dir;
  Log log;
};

TEST_F(BrokenLevelFile, NamesTheFileTheLevelAndTheField) {
  struct Case {
    std::string json;
    std::string error;
  };
  // Has everything a level needs except its reward.
  const std::string bad = R"({"description": "d", "spawn": {"position": [0, 0, 0]},
                              "stops": [{"position": [0, 0, 10]}]})";
  // Each expected text is a part of the message, so some cases leave out the file name. The
  // twice-given reward is reported by its place, modes[1].levels[3], instead of by the mode's
  // name; both numbers count from one there too.
  const Case cases[] = {
      {file(tenLevels(bad)), "CityMode.json: City level 3: field 'reward': is missing"},
      {file(tenLevels(R"({"description": "d", "reward": "lots", "spawn": {"position": [0, 0, 0]},
                          "stops": [{"position": [0, 0, 10]}]})")),
       "CityMode.json: City level 3: field 'reward': expected a whole number"},
      {file(tenLevels(level(R"(, "reward": 5)"))),
       "CityMode.json: modes[1].levels[3]: field 'reward': is given twice in one object"},
      {file(tenLevels(R"({"description": "d", "reward": -1, "spawn": {"position": [0, 0, 0]},
                          "stops": [{"position": [0, 0, 10]}]})")),
       "CityMode.json: City level 3: field 'reward': expected whole coins from 0 to 100000"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0]},
                          "stops": [{"position": [0, 0, 10]}]})")),
       "City level 3: spawn: field 'position': expected three numbers"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0, 0]},
                          "stops": []})")),
       "City level 3: field 'stops': a route needs at least one stop"},
      {file(tenLevels(level(R"(, "tolls": {"position": [0, 0, 5]})"))),
       "City level 3: field 'tolls': expected a list"},
      {file(tenLevels(level(R"(, "checkpoints": [{"position": [0, 0, 5],
                                                 "crashZones": [{"position": [1, 2]}]}])"))),
       "City level 3: checkpoint 1: crash zone 1: field 'position': expected three numbers"},
      {file(tenLevels(level(R"(, "traffic": [{"position": [0, 0, 5], "size": [2, 0, 4]}])"))),
       "City level 3: vehicle 1: field 'size': expected three sizes above 0"},
      {file(tenLevels(level(R"(, "props": [{"kind": "cone 1", "position": [0, 0, 5],
                                            "size": [1, 1, 1]}])"))),
       "City level 3: prop 1: field 'kind': expected a name of letters"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0, 0]},
                          "stops": [{"position": [0, 0, 10], "bay": {"size": [0, 16]}}]})")),
       "City level 3: stop 1: bay: field 'size': expected two sizes above 0 [width, length]"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0, 0]},
                          "stops": [{"position": [0, 0, 10], "bay": {"turn": 270}}]})")),
       "City level 3: stop 1: bay: field 'turn': expected degrees from 0 to 180"},
      {file(level("")), "field 'levels': has 1 levels, the game has 10 for this mode"},
      {"{ not json", "CityMode.json: is not a JSON object"},
      {R"({"scene": "CityMode", "modes": [{"mode": 3, "name": "Free", "levels": []}]})",
       "field 'mode': expected a level-play mode index"},
  };
  for (const Case& c : cases) {
    log.clear();
    DrivingSceneSpec scene = load(c.json);
    // Looks at the first line alone, so the mistake under test must be the first thing reported.
    EXPECT_NE(firstError().find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << firstError();
    // A mode that survives has its full ten levels, even when the text gave just one. For a text
    // that yields no modes at all the loop has nothing to check.
    for (const ModeSpec& mode : scene.modes) EXPECT_EQ(mode.levels.size(), 10u);
  }
}

// A par is the seconds a run may take for its time star: none when left out, and anything but
// seconds above 0 up to an hour is an error line and none, never a star no one can earn.
TEST_F(BrokenLevelFile, AParIsSecondsOrNone) {
  struct Case {
    const char* par;
    float read;
    const char* error;
  };
  // A null error means the load must leave the log empty. That covers the level without a par: it
  // reads as 0 and is no mistake. The 1e9 case is a valid number beyond the limit of 3600 seconds.
  const Case cases[] = {
      {"", 0.0f, nullptr},
      {R"(, "par": 95)", 95.0f, nullptr},
      {R"(, "par": 42.5)", 42.5f, nullptr},
      {R"(, "par": 0)", 0.0f, "City level 3: field 'par': expected seconds above 0 up to 3600"},
      {R"(, "par": -30)", 0.0f, "City level 3: field 'par': expected seconds above 0"},
      {R"(, "par": 1e9)", 0.0f, "City level 3: field 'par': expected seconds above 0"},
      {R"(, "par": "fast")", 0.0f, "City level 3: field 'par': expected seconds above 0"},
  };
  for (const Case& c : cases) {
    log.clear();
    DrivingSceneSpec scene = load(file(tenLevels(level(c.par))));
    ASSERT_EQ(scene.modes.size(), 1u) << c.par;
    // Index 2 is the level that carries the par. A bad par costs that level its par, while the
    // scene and mode still load.
    EXPECT_EQ(scene.modes[0].levels[2].par, c.read) << c.par;
    if (c.error) {
      EXPECT_NE(firstError().find(c.error), std::string::npos) << c.par << ": " << firstError();
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.par << ": " << firstError();
    }
  }
}

// Every shipped level asks for a time the autopilot makes with room to spare.
TEST(ShippedContent, EveryLevelHasAPar) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  for (const DrivingSceneSpec& scene : content.drivingScenes) {
    for (const ModeSpec& mode : scene.modes) {
      for (const LevelSpec& level : mode.levels) EXPECT_GT(level.par, 0.0f) << scene.scene;
    }
  }
}

// The comfort limits come from their file; a limit that is no number above 0 is an error line and
// its default.
TEST(ComfortLimits, ReadFromTheirFileWithDefaultsForTheBroken) {
  test::TempDir temp{"farebox-comfort"};
  fs::path file = temp.path() / "comfort.json";
  // One good value, one out of range, one of the wrong type, and "starting" left out altogether.
  std::ofstream(file) << R"({"braking": 6, "turning": -1, "smoothing": "soft"})";
  Log log;
  ComfortLimits limits = ComfortFile::load(file, log);
  EXPECT_EQ(limits.braking, 6.0f);
  EXPECT_EQ(limits.turning, ComfortLimits{}.turning);
  EXPECT_EQ(limits.smoothing, ComfortLimits{}.smoothing);
  EXPECT_EQ(limits.starting, ComfortLimits{}.starting);
  // Two lines for three defaults: the missing "starting" takes its default silently. The lines
  // come in the order turning, smoothing.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].text.find("comfort.json: field 'turning': expected a number above 0"),
            std::string::npos)
      << log.lines()[0].text;
  EXPECT_NE(log.lines()[1].text.find("field 'smoothing': expected a number"), std::string::npos)
      << log.lines()[1].text;
}

// Of two pick-ups whose volumes would touch, the later is dropped, a diamond as well as a coin.
TEST_F(BrokenLevelFile, DropsAPickUpOnAnother) {
  // Coin 2 is 1 m from coin 1 and is dropped. Coin 3, 4 m from coin 1, stays, and the diamond 2 m
  // beside it goes: two drops in all.
  DrivingSceneSpec scene = load(file(tenLevels(level(R"(, "coins": [{"position": [0, 0, 5]},
      {"position": [0, 0, 6]}, {"position": [0, 0, 9]}], "diamonds": [{"position": [2, 0, 9]}])"))));
  ASSERT_FALSE(scene.modes.empty());
  const RouteSpec& route = scene.modes[0].levels[2].route;
  ASSERT_EQ(route.coins.size(), 2u);
  // The coin given third has moved up to index 1, because the dropped one leaves no gap.
  EXPECT_EQ(route.coins[1].position.z, 9.0f);
  EXPECT_TRUE(route.diamonds.empty());
  // The drops share one message, which names the first clash and gives the total.
  EXPECT_NE(firstError().find("City level 3: coin 2 lies 1.0 m from coin 1"), std::string::npos)
      << firstError();
  EXPECT_NE(firstError().find("2 pick-ups are dropped"), std::string::npos) << firstError();
}

// A level whose route cannot be played to its end does not ship: the plain fallback level, which
// any bus can play and win, takes its place.
TEST_F(BrokenLevelFile, AnUnplayableRouteIsRefusedForTheFallbackLevel) {
  struct Case {
    const char* what;
    std::string json;
    SeatLimit seats;
    std::string error;
  };
  // One waiting passenger here and three in `crowd`. Together on one route they make the 4 that
  // the case with 3 seats must refuse, although no single stop has more than 3.
  const std::string waiting = R"("passengers": [{"position": [3, 0, 10]}])";
  const std::string crowd = R"("passengers": [{"position": [3, 0, 10]}, {"position": [4, 0, 10]},
                                              {"position": [5, 0, 10]}])";
  auto route = [](const std::string& stops) {
    // Its description differs from the "d" of the plain levels, so the checks below can tell a
    // refused level, a neighbour and the fallback apart.
    return R"({"description": "refused", "reward": 100, "spawn": {"position": [0, 0, 0]},
               "stops": [)" +
           stops + "]}";
  };
  // Each seat limit names its type: left as bare braces, GCC 12 at -O3 takes the string inside
  // for possibly uninitialised (a false -Wmaybe-uninitialized).
  const Case cases[] = {
      {"a stop before the last with nobody waiting",
       file(tenLevels(route(R"({"position": [0, 0, 10]}, {"position": [0, 0, 20]})"))), SeatLimit{},
       "City level 3: stop 1: field 'passengers': a stop before the last needs a waiting "
       "passenger"},
      {"somebody waiting at the last stop",
       file(tenLevels(route(R"({"position": [0, 0, 10], )" + waiting + "}"))), SeatLimit{},
       "City level 3: stop 1: field 'passengers': nobody can board at the last stop"},
      {"more passengers than the smallest bus seats",
       file(tenLevels(route(R"({"position": [0, 0, 10], )" + crowd + R"(},
                               {"position": [0, 0, 20], )" +
                            waiting + R"(},
                               {"position": [0, 0, 30]})"))),
       SeatLimit{3, "Tiny Bus"},
       "City level 3: field 'stops': 4 passengers board, more than the 3 seated figures of the "
       "bus 'Tiny Bus'"},
      {"a parking level without zones", file(tenLevels(route(""), 18), LevelCatalog::kParkingMode),
       SeatLimit{}, "Parking level 3: field 'stops': a parking level needs at least one zone"},
  };
  for (const Case& c : cases) {
    log.clear();
    DrivingSceneSpec scene = load(c.json, c.seats);
    // Searches the whole log, since a refused level leaves at least two messages: the reason, and
    // the note that the fallback is played.
    EXPECT_TRUE(log.contains(c.error))
        << c.what << "\nwanted: " << c.error << "\ngot: " << firstError();
    EXPECT_TRUE(log.contains("level 3: refused: the plain fallback level is played")) << c.what;
    ASSERT_EQ(scene.modes.size(), 1u);
    const std::vector<LevelSpec>& levels = scene.modes[0].levels;
    // The fallback takes the refused level's own place, so the levels after it keep their numbers.
    EXPECT_EQ(levels.at(2).description, LevelCatalog::fallbackLevel().description) << c.what;
    EXPECT_EQ(levels.at(1).description, "d") << "the other levels stay";
  }
}

// A stop whose bay is shorter than the garage's longest bus would never take that bus.
TEST_F(BrokenLevelFile, ABayTooSmallForABusOfTheGarageIsRefused) {
  // The widest bus is 2.6 m and the longest 13.5 m. The bay below is 4.5 by 12 m: wide enough, but
  // 1.5 m too short, so length alone must be enough for a refusal.
  const BusRoom room{{2.6f, 13.5f}, "Express Titan"};
  log.clear();
  DrivingSceneSpec scene =
      load(file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0, 0]},
                               "stops": [{"position": [0, 0, 30], "bay": {"size": [4.5, 12]}}]})")),
           {}, room);
  const std::string error =
      "City level 3: stop 1: bay: field 'size': a bay of 4.5 x 12 m cannot hold every bus (the "
      "widest is 2.6 m, 'Express Titan' 13.5 m long): the stop would never take it";
  EXPECT_TRUE(log.contains(error)) << "wanted: " << error << "\ngot: " << firstError();
  ASSERT_EQ(scene.modes.size(), 1u);
  EXPECT_EQ(scene.modes[0].levels.at(2).description, LevelCatalog::fallbackLevel().description);
  EXPECT_EQ(scene.modes[0].levels.at(1).description, "d") << "the default bay holds it";
}

// It stands in for refused levels in every mode, so it must pass the checks itself, with a bus
// of one seat and the shipped garage's biggest bus.
TEST_F(BrokenLevelFile, TheFallbackLevelItselfPassesTheChecks) {
  ContentReader in(log, "fallback");
  // Parking levels have a rule of their own about zones, so the one fallback level is checked both
  // as a parking level and as an ordinary one.
  for (bool parking : {false, true}) {
    EXPECT_TRUE(RouteCheck::passes(in, LevelCatalog::fallbackLevel(), "fallback", parking,
                                   SeatLimit{1, "One Seat"},
                                   BusRoom{{2.6f, 13.5f}, "Express Titan"}));
  }
  EXPECT_TRUE(log.lines().empty()) << firstError();
}

// The buses' seats reach the level check: the garage's smallest bus bounds every level.
TEST_F(BrokenLevelFile, TheGaragesSmallestBusBoundsEveryLevel) {
  // Builds a content directory of its own from the shipped level files and a made-up garage, so
  // the seat limit is the one thing that changes for the levels.
  fs::create_directories(dir / "levels");
  for (const char* scene : {"CityMode", "OffRoadMode", "SnowMode", "ParkingMode"}) {
    std::string name = std::string(scene) + ".json";
    fs::copy_file(GameContent::defaultDir() / "levels" / name, dir / "levels" / name);
  }
  // Mini's 2 seats set the limit, not Big's 30, and City level 1 boards 5. The cabin is given in
  // full, with the 8 boarding points and 2 drop points the loader asks for.
  std::ofstream(dir / "buses.json")
      << R"({"cabin": {"boardingPath": [[1,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],
                                        [0,0,0]], "dropPath": [[0,0,0],[1,0,0]]},
             "buses": [{"name": "Big", "price": 0, "stats": [1, 1, 1], "seats": 30},
                       {"name": "Mini", "price": 10, "stats": [1, 1, 1], "seats": 2}]})";
  GameContent content = GameContent::load(dir, log);
  EXPECT_TRUE(
      log.contains("City level 1: field 'stops': 5 passengers board, more than the 2 "
                   "seated figures of the bus 'Mini'"))
      << firstError();
  // The loader has swapped the shipped level for the fallback, just as it does for a level written
  // by hand.
  EXPECT_EQ(content.drivingScene("CityMode")->modes[0].levels[0].description,
            LevelCatalog::fallbackLevel().description);
}

TEST_F(BrokenLevelFile, AMissingFileGivesAnEmptySceneAndOneError) {
  // Calls the catalog directly, because the fixture's load() would create the file first.
  DrivingSceneSpec scene = LevelCatalog::load(dir / "nothing.json", log);
  EXPECT_TRUE(scene.modes.empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(firstError().find("nothing.json: cannot be read"), std::string::npos);
}

TEST_F(BrokenLevelFile, ABrokenBusFileKeepsOneBusToDrive) {
  // Two mistakes in one bus: a negative price and one stat where three are expected. Both must be
  // reported, and the bus itself stays with a price of 0.
  std::ofstream(dir / "buses.json") << R"({"buses": [{"name": "A", "price": -5, "stats": [1]}]})";
  BusCatalog catalog = BusCatalog::load(dir / "buses.json", log);
  ASSERT_EQ(catalog.buses().size(), 1u);
  EXPECT_EQ(catalog.buses()[0].price, 0);
  EXPECT_TRUE(log.contains("bus 0: field 'price': must not be negative"));
  EXPECT_TRUE(log.contains("bus 0: field 'stats': expected three stat values"));

  // Found by fuzzing: a bus of no mass, or no size, would be built and thrown about.
  struct Body {
    std::string fields;
    std::string error;
  };
  // 1e39 is a valid JSON number but lies above the largest float, about 3.4e38, so it has a
  // message of its own, about finite numbers.
  const Body bodies[] = {
      {R"("mass": 0)", "bus 0: field 'mass': expected a mass above 0 kilograms"},
      {R"("mass": -10)", "bus 0: field 'mass': expected a mass above 0 kilograms"},
      {R"("mass": 1e39)", "bus 0: field 'mass': expected a finite number"},
      {R"("size": [2.5, 0, 11])", "bus 0: field 'size': expected a width, height and length"},
      {R"("size": [-1, 3, 11])", "bus 0: field 'size': expected a width, height and length"},
  };
  for (const Body& b : bodies) {
    log.clear();
    std::ofstream(dir / "buses.json")
        << R"({"buses": [{"name": "A", "price": 0, "stats": [1, 1, 1], )" + b.fields + "}]}";
    // Copies the bus out, because the catalog is a temporary that is gone after this statement; a
    // reference into it would dangle. at(0) throws if the bad field had cost the bus its place.
    const BusSpec bus = BusCatalog::load(dir / "buses.json", log).buses().at(0);
    EXPECT_TRUE(log.contains(b.error)) << b.fields << "\ngot: " << firstError();
    EXPECT_EQ(bus.mass, BusSpec{}.mass) << b.fields;
    EXPECT_EQ(bus.size, BusSpec{}.size) << b.fields;
  }

  log.clear();
  // Valid JSON, but a list where an object is expected. There is still one bus to drive
  // afterwards.
  std::ofstream(dir / "buses.json") << "[]";
  EXPECT_EQ(BusCatalog::load(dir / "buses.json", log).buses().size(), 1u);
  EXPECT_TRUE(log.contains("is not a JSON object"));
}

// A bus file whose cabin or seats cannot be used still seats and boards passengers.
TEST_F(BrokenLevelFile, ABrokenCabinStillLetsPassengersBoard) {
  struct Case {
    std::string cabin;
    int seats;
    std::string error;
  };
  const std::string dropPath = R"("dropPath": [[0, 0, 0], [3, 0, 0]])";
  // In turn: 2 boarding points in place of 8, a point with just two numbers, a drop path of one
  // point, and no cabin at all together with a bus of 0 seats. The third case has an empty
  // boarding path too, so its message is searched for in the whole log.
  const Case cases[] = {
      {R"("cabin": {"boardingPath": [[1, 0, 0], [0, 0, 0]], )" + dropPath + "},", 12,
       "buses.json: cabin: field 'boardingPath': expected 8 points"},
      {R"("cabin": {"boardingPath": [[1, 0, 0], [0, 0]], )" + dropPath + "},", 12,
       "cabin: field 'boardingPath': expected a list of [x, y, z] points"},
      {R"("cabin": {"boardingPath": [], "dropPath": [[0, 0, 0]]},)", 12,
       "cabin: field 'dropPath': expected at least 2 points"},
      {"", 0, "buses.json: field 'cabin': is missing"},
  };
  for (const Case& c : cases) {
    log.clear();
    std::ofstream(dir / "buses.json")
        << "{" + c.cabin + R"("buses": [{"name": "A", "price": 0, "stats": [1, 1, 1], "seats": )" +
               std::to_string(c.seats) + "}]}";
    BusCatalog catalog = BusCatalog::load(dir / "buses.json", log);
    EXPECT_TRUE(log.contains(c.error)) << "wanted: " << c.error << "\ngot: " << firstError();
    // Whatever was wrong, the cabin ends up with exactly the number of boarding points that
    // boarding needs, and with a drop path of at least a start and an end.
    EXPECT_EQ(catalog.cabin().boardingPath.size(), CabinSpec::kBoardingPoints);
    EXPECT_GE(catalog.cabin().dropPath.size(), 2u);
    // Holds in the last case too, where the bus was given 0 seats: the unusable count is not
    // passed on as the garage's limit.
    EXPECT_GE(catalog.fewestSeats().seats, 1);
  }
  // The log is cleared at the start of each round, so after the loop it holds the last case alone,
  // the one with 0 seats.
  EXPECT_TRUE(log.contains("bus 0: field 'seats': expected 1 to 60 seated figures"));
}

// The cabin's cameras stand where the file says; one it gives wrongly keeps the shipped place.
TEST_F(BrokenLevelFile, TheCabinsCamerasAreReadAndABadOneKeepsItsPlace) {
  // "doorCamera" is text where a point belongs. The camera fields before and after it are good,
  // which shows that one bad field does not stop the others from being read.
  std::ofstream(dir / "buses.json")
      << R"({"cabin": {"boardingPath": [[1,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],
                                        [0,0,0]], "dropPath": [[0,0,0],[1,0,0]],
                       "driverEye": [-2, 1.9, -0.2], "doorCamera": "kerb", "doorCameraLook": 1.5},
             "buses": [{"name": "A", "price": 0, "stats": [1, 1, 1]}]})";
  // Kept by value, since the catalog it comes from lasts only for this statement.
  const CabinSpec cabin = BusCatalog::load(dir / "buses.json", log).cabin();
  EXPECT_EQ(cabin.driverEye, glm::vec3(-2.0f, 1.9f, -0.2f));
  // Compared with a default-made CabinSpec instead of written-out numbers, so moving the default
  // camera does not break the test.
  EXPECT_EQ(cabin.doorCamera, CabinSpec{}.doorCamera);
  EXPECT_FLOAT_EQ(cabin.doorCameraLook, 1.5f);
  EXPECT_TRUE(log.contains("cabin: field 'doorCamera': expected three numbers")) << firstError();
}

}  // namespace
}  // namespace fb
