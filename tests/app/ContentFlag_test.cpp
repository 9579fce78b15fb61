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
    return test::farebox("--headless --offline --mode 0 --seconds 0.5 --content " +
                         test::quoted(dir.path()));
  }
  test::TempDir dir;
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

}  // namespace
}  // namespace fb
