// `--content DIR` runs the game on level files from another folder: what a designer edits.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/AppTest.h"
#include "support/TempDir.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

nlohmann::json shipped(const std::string& scene) {
  std::ifstream in(fs::path(FAREBOX_SOURCE_DIR) / "data" / "levels" / (scene + ".json"));
  return nlohmann::json::parse(in);
}

class ContentFlag : public ::testing::Test {
 protected:
  void write(const std::string& name, const nlohmann::json& j) {
    std::ofstream(dir.path() / name) << j.dump();
  }
  test::RunResult play() {
    // A save store of its own: never the player's, nor another test's at the same time.
    return test::farebox("--headless --offline --mode 0 --seconds 0.5 --data-dir " +
                         test::quoted(dir.path() / "save") + " --content " +
                         test::quoted(dir.path()));
  }
  /// The run on `file` as CityMode.json stops before the first scene with `error`.
  void expectRefused(const char* what, const std::string& file, const char* error) {
    std::ofstream(dir.path() / "CityMode.json") << file;
    test::RunResult run = play();
    EXPECT_EQ(run.status, 2) << what << "\n" << run.output;
    EXPECT_NE(run.output.find(error), std::string::npos) << what << "\n" << run.output;
    EXPECT_EQ(run.output.find("starting in scene"), std::string::npos) << what;
  }
  test::TempDir dir;
};

// A case of a shipped CityMode.json broken in one way.
struct Broken {
  const char* what;
  std::function<void(nlohmann::json&)> breakIt;
  const char* error;
};

TEST_F(ContentFlag, ALevelFileThatPassesItsChecksIsPlayed) {
  nlohmann::json city = shipped("CityMode");
  city["modes"][0]["levels"][0]["description"] = "Edited by a designer.";
  write("CityMode.json", city);
  test::RunResult run = play();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
}

// The run stops before the first scene with the error naming the file, the level and the field.
TEST_F(ContentFlag, ALevelFileThatFailsItsChecksStopsTheRun) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    const char* error;
  };
  const Case cases[] = {
      {"a path away from its spawn",
       [](nlohmann::json& j) {
         j["modes"][0]["levels"][3]["path"][0] = {500, 0, 500};
       },
       "CityMode.json: City level 4: field 'path': starts"},
      {"a path through a building",
       [](nlohmann::json& j) {
         j["world"]["scenery"].push_back(
             {{"kind", "Building"}, {"position", {60, 0, 10}}, {"size", {4, 10, 4}}});
       },
       "CityMode.json: City level 2: field 'path': passes 0.0 m from scenery Building"},
      {"a stop the path misses",
       [](nlohmann::json& j) {
         j["modes"][0]["levels"][1]["stops"][0]["position"] = {90, 0, 40};
       },
       "CityMode.json: City level 2: stop 1: field 'path': does not pass within 2.0 m"},
      {"nobody waiting at the first stop",
       [](nlohmann::json& j) { j["modes"][0]["levels"][4]["stops"][0].erase("passengers"); },
       "CityMode.json: City level 5: stop 1: field 'passengers'"},
  };
  for (const Case& c : cases) {
    nlohmann::json city = shipped("CityMode");
    c.breakIt(city);
    write("CityMode.json", city);
    test::RunResult run = play();
    EXPECT_EQ(run.status, 2) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("the content fails its checks"), std::string::npos) << c.what;
    EXPECT_EQ(run.output.find("starting in scene"), std::string::npos) << c.what;
  }
}

// A number no level can use (beyond a float, or a point beyond the world's bounds) is refused
// with its place in the file, before a scene is built on it or the traffic searches its lanes.
TEST_F(ContentFlag, ANumberOutsideTheWorldStopsTheRunWithItsPlace) {
  const Broken cases[] = {
      {"a spawn at 1e20",
       [](nlohmann::json& j) { j["modes"][0]["levels"][0]["spawn"]["position"][0] = 1e20; },
       "CityMode.json: City level 1: spawn: field 'position': expected three numbers [x, y, z] "
       "within 100000 m of the origin"},
      {"a spawn at 1e39",
       [](nlohmann::json& j) { j["modes"][0]["levels"][0]["spawn"]["position"][2] = 1e39; },
       "CityMode.json: City level 1: spawn: field 'position': expected three numbers"},
      {"a yaw of 1e39",
       [](nlohmann::json& j) { j["modes"][0]["levels"][0]["spawn"]["yaw"] = 1e39; },
       "CityMode.json: City level 1: spawn: field 'yaw': expected a finite number"},
      {"a path point at 1e39",
       [](nlohmann::json& j) { j["modes"][0]["levels"][2]["path"][1][0] = 1e39; },
       "CityMode.json: City level 3: field 'path': expected a list of [x, y, z] points within"},
      {"a stop at 1e39",
       [](nlohmann::json& j) { j["modes"][0]["levels"][1]["stops"][1]["position"][0] = 1e39; },
       "CityMode.json: City level 2: stop 2: field 'position': expected three numbers"},
      {"the open world's spawn at 1e20",
       [](nlohmann::json& j) { j["openWorld"]["spawn"]["position"][0] = -1e20; },
       "CityMode.json: openWorld: spawn: field 'position': expected three numbers"},
      {"a lane point at 1e20",
       [](nlohmann::json& j) { j["roads"]["lanes"][0]["points"][0][2] = 1e20; },
       "field 'points': expected a list of [x, y, z] points within 100000 m"},
  };
  for (const Broken& c : cases) {
    nlohmann::json city = shipped("CityMode");
    c.breakIt(city);
    expectRefused(c.what, city.dump(), c.error);
  }
}

// What the reader would take but a player could not use: a reward that takes coins away or
// overflows the balance, a key given twice of which the last silently won.
TEST_F(ContentFlag, ContentAPlayerCannotUseStopsTheRunWithItsPlace) {
  struct Case {
    const char* what;
    std::function<std::string(nlohmann::json)> file;
    const char* error;
  };
  auto reward = [](auto value) {
    return [value](nlohmann::json j) {
      j["modes"][0]["levels"][0]["reward"] = value;
      return j.dump();
    };
  };
  const Case cases[] = {
      {"a negative reward", reward(-500),
       "CityMode.json: City level 1: field 'reward': expected whole coins from 0 to 100000"},
      {"a reward that overflows the balance", reward(2147483647),
       "CityMode.json: City level 1: field 'reward': expected whole coins from 0 to 100000"},
      {"a reward read as -1", reward(18446744073709551615ull),
       "CityMode.json: City level 1: field 'reward': expected a whole number"},
      {"a key given twice",
       [](nlohmann::json j) {
         std::string text = j.dump();
         return text.replace(text.find("\"reward\":"), 0, "\"reward\":99,");
       },
       "CityMode.json: modes[1].levels[1]: field 'reward': is given twice in one object"},
  };
  for (const Case& c : cases) expectRefused(c.what, c.file(shipped("CityMode")), c.error);
}

// Volumes piled up cost the physics a pair for every two: a list of a level holds at most 2000
// entries, and two pick-ups whose volumes touch are refused.
TEST_F(ContentFlag, PiledUpVolumesStopTheRunWithTheirPlace) {
  auto many = [](const char* field, std::size_t count) {
    return [field, count](nlohmann::json& j) {
      nlohmann::json& level = j["modes"][0]["levels"][0];
      nlohmann::json one = {{"position", {0, 0, 20}}};
      level[field] = nlohmann::json::array();
      for (std::size_t i = 0; i < count; ++i) level[field].push_back(one);
    };
  };
  const Broken cases[] = {
      {"2001 coins", many("coins", 2001),
       "CityMode.json: City level 1: field 'coins': has 2001 entries, at most 2000: none of them "
       "is read"},
      {"2001 land mines", many("landMines", 2001),
       "CityMode.json: City level 1: field 'landMines': has 2001 entries, at most 2000"},
      {"coins piled on one spot", many("coins", 2000),
       "CityMode.json: City level 1: coin 2 lies 0.0 m from coin 1, where their volumes touch "
       "(pick-ups stand at least 2.2 m apart): 1999 pick-ups are dropped"},
      {"a diamond on a coin",
       [](nlohmann::json& j) {
         nlohmann::json& level = j["modes"][0]["levels"][0];
         nlohmann::json at = level["coins"][0]["position"];
         at[0] = at[0].get<double>() + 1.0;
         level["diamonds"][0]["position"] = at;
       },
       "CityMode.json: City level 1: diamond 1 lies 1.0 m from coin 1"},
      {"two open-world pick-ups on one spot",
       [](nlohmann::json& j) {
         nlohmann::json& pickups = j["openWorld"]["pickups"];
         pickups[1]["position"] = pickups[0]["position"];
       },
       "CityMode.json: openWorld: pickup 1 lies 0.0 m from pickup 0"},
  };
  for (const Broken& c : cases) {
    nlohmann::json city = shipped("CityMode");
    c.breakIt(city);
    expectRefused(c.what, city.dump(), c.error);
  }
}

// A folder that is not there, or a file, would have run the shipped content without a word.
TEST_F(ContentFlag, AContentFolderThatIsNotAFolderIsABadCommandLine) {
  write("CityMode.json", shipped("CityMode"));
  for (const fs::path& content : {dir.path() / "missing", dir.path() / "CityMode.json"}) {
    test::RunResult run =
        test::farebox("--headless --offline --mode 0 --seconds 0.5 --data-dir " +
                      test::quoted(dir.path() / "save") + " --content " + test::quoted(content));
    EXPECT_EQ(run.status, 2) << content << "\n" << run.output;
    EXPECT_NE(run.output.find("bad --content value '" + content.string() + "': expected a folder"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("starting in scene"), std::string::npos) << content;
  }
}

}  // namespace
}  // namespace fb
