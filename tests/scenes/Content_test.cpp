/*
 * Checks the loading of game content from both sides: the shipped files must load without a log
 * line and hold the expected number of levels, while damaged files must give a precise error and
 * still leave something usable. The damaged cases write small JSON files into a temporary
 * directory made for each test, load them through the real loaders and read the outcome from the
 * fixture's log. That log is shared by all loads within a test, so it has to be cleared between
 * cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "scenes/GameContent.h"
#include "scenes/LevelCatalog.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(ShippedContent, LoadsCleanWithTheGamesLevelCounts) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  // Turns each logged line into its own failure, so a bad file shows all its complaints at once
  // and not just a count.
  for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
  ASSERT_GE(content.buses.buses().size(), 6u);
  EXPECT_EQ(content.buses.buses()[0].price, 0);
  // Levels are summed by mode index over all scenes, then compared with the game's table. The
  // index goes straight into the array, so it must lie from 0 to 4.
  int found[5] = {0, 0, 0, 0, 0};
  for (const DrivingSceneSpec& scene : content.drivingScenes) {
    for (const ModeSpec& mode : scene.modes) {
      found[mode.mode] += static_cast<int>(mode.levels.size());
      for (const LevelSpec& level : mode.levels) {
        EXPECT_FALSE(level.stops.empty());
        EXPECT_GT(level.reward, 0);
      }
    }
  }
  for (int mode = 0; mode < 5; ++mode) EXPECT_EQ(found[mode], LevelCatalog::kModeLevels[mode]);
  ASSERT_NE(content.drivingScene("CityMode"), nullptr);
  EXPECT_TRUE(content.drivingScene("CityMode")->openWorld.has_value());
}

// A level file written by hand, with one thing wrong in it.
class BrokenLevelFile : public ::testing::Test {
 protected:
  // mkdtemp writes the final name over the six X's, so the pattern must be a writable array and
  // not a string literal.
  void SetUp() override {
    char pattern[] = "/tmp/farebox-content-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir); }

  DrivingSceneSpec load(const std::string& json) {
    fs::path file = dir / "CityMode.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(file) << json;
    return LevelCatalog::load(file, log);
  }
  // An empty log gives an empty string, so a search for an expected message fails cleanly where
  // front() would be undefined.
  std::string firstError() const { return log.lines().empty() ? "" : log.lines().front().text; }

  // Builds a valid level with extra fields at its end. They must bring their own leading comma,
  // and a repeated key such as "reward" is meant to override the first.
  static std::string level(const std::string& fields) {
    return R"({"description": "d", "reward": 100, "spawn": {"position": [0, 0, 0]},
               "stops": [{"position": [0, 0, 10]}])" +
           fields + "}";
  }
  static std::string file(const std::string& levels) {
    return R"({"scene": "CityMode", "modes": [{"mode": 0, "name": "City", "levels": [)" + levels +
           "]}]}";
  }
  // Puts the given level at index 2, which the errors call level 3, among nine good ones. Ten in
  // all keeps the level count from raising an error of its own.
  static std::string tenLevels(const std::string& third) {
    std::string levels;
    for (int i = 0; i < 10; ++i) levels += (i ? "," : "") + (i == 2 ? third : level(""));
    return levels;
  }

  fs::path dir;
  Log log;
};

TEST_F(BrokenLevelFile, NamesTheFileTheLevelAndTheField) {
  struct Case {
    std::string json;
    std::string error;
  };
  const std::string bad = R"({"description": "d", "spawn": {"position": [0, 0, 0]},
                              "stops": [{"position": [0, 0, 10]}]})";
  const Case cases[] = {
      {file(tenLevels(bad)), "CityMode.json: City level 3: field 'reward': is missing"},
      {file(tenLevels(level(R"(, "reward": "lots")"))),
       "CityMode.json: City level 3: field 'reward': expected a whole number"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0]},
                          "stops": [{"position": [0, 0, 10]}]})")),
       "City level 3: spawn: field 'position': expected three numbers"},
      {file(tenLevels(R"({"description": "d", "reward": 1, "spawn": {"position": [0, 0, 0]},
                          "stops": []})")),
       "City level 3: field 'stops': a route needs at least one stop"},
      {file(level("")), "field 'levels': has 1 levels, the game has 10 for this mode"},
      {"{ not json", "CityMode.json: is not a JSON object"},
      {R"({"scene": "CityMode", "modes": [{"mode": 3, "name": "Free", "levels": []}]})",
       "field 'mode': expected a level-play mode index"},
  };
  for (const Case& c : cases) {
    log.clear();
    DrivingSceneSpec spec = load(c.json);
    EXPECT_NE(firstError().find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << firstError();
    // A broken level must not shorten its mode, as later levels would then move up a number. Where
    // no mode was kept, the loop has nothing to check.
    for (const ModeSpec& mode : spec.modes) EXPECT_EQ(mode.levels.size(), 10u);
  }
}

TEST_F(BrokenLevelFile, AMissingFileGivesAnEmptySceneAndOneError) {
  DrivingSceneSpec spec = LevelCatalog::load(dir / "nothing.json", log);
  EXPECT_TRUE(spec.modes.empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(firstError().find("nothing.json: cannot be read"), std::string::npos);
}

// The negative price becomes 0 and the short stats list is reported, yet the bus stays.
TEST_F(BrokenLevelFile, ABrokenBusFileKeepsOneBusToDrive) {
  std::ofstream(dir / "buses.json") << R"({"buses": [{"name": "A", "price": -5, "stats": [1]}]})";
  BusCatalog catalog = BusCatalog::load(dir / "buses.json", log);
  ASSERT_EQ(catalog.buses().size(), 1u);
  EXPECT_EQ(catalog.buses()[0].price, 0);
  EXPECT_TRUE(log.contains("bus 0: field 'price': must not be negative"));
  EXPECT_TRUE(log.contains("bus 0: field 'stats': expected three stat values"));

  log.clear();
  // An empty array is valid JSON but not an object, so the catalog has no bus to read and must
  // supply one itself.
  std::ofstream(dir / "buses.json") << "[]";
  EXPECT_EQ(BusCatalog::load(dir / "buses.json", log).buses().size(), 1u);
  EXPECT_TRUE(log.contains("is not a JSON object"));
}

}  // namespace
}  // namespace fb
