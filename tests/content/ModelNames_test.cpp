// The models content files name: a bus's or a level object's `model` must be a shipped model;
// any other is an error line naming the file, the entry and the field, and the default is worn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/BusCatalog.h"
#include "content/LevelCatalog.h"
#include "content/ModelName.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb {
namespace {

class ModelNames : public ::testing::Test {
 protected:
  BusSpec bus(const std::string& model) {
    // The argument is raw JSON spliced in after `stats`, so it must bring its own leading comma;
    // an empty one leaves the field out. The temporary stream closes at the end of this statement,
    // so the file is complete before the load reads it.
    std::ofstream(temp.path() / "buses.json")
        << R"({"buses": [{"name": "A", "price": 0, "stats": [1, 1, 1])" + model + "}]}";
    return BusCatalog::load(temp.path() / "buses.json", log).buses().at(0);
  }
  test::TempDir temp{"farebox-models"};
  Log log;
};

TEST_F(ModelNames, ABusWearsTheModelItNamesOrTheCityHopper) {
  struct Case {
    std::string field;
    std::string worn;
    std::string error;  // empty: none
  };
  // Two cases name an unknown bus so that one can check the start of the error line and the other
  // its end, where the model worn instead is named.
  const Case cases[] = {
      {R"(, "model": "bus_double_decker")", "bus_double_decker", ""},
      {"", ModelName::kDefaultBus, ""},
      {R"(, "model": "bus_space_shuttle")", ModelName::kDefaultBus,
       "bus 0: field 'model': names no model of"},
      {R"(, "model": "bus_spaceship")", ModelName::kDefaultBus, "; using bus_city_hopper"},
      {R"(, "model": "../models/coin")", ModelName::kDefaultBus, "('../models/coin')"},
      {R"(, "model": "")", ModelName::kDefaultBus, "field 'model': names no model"},
      {R"(, "model": 7)", ModelName::kDefaultBus, "bus 0: field 'model': expected a text"},
  };
  for (const Case& c : cases) {
    // The fixture's log is shared by the whole loop, so without this an earlier case's error could
    // satisfy or fail a later one.
    log.clear();
    EXPECT_EQ(bus(c.field).model, c.worn) << c.field;
    if (c.error.empty()) {
      EXPECT_FALSE(log.contains("'model'")) << c.field;
    } else {
      EXPECT_TRUE(log.contains(c.error)) << c.field;
    }
  }
}

TEST_F(ModelNames, ALevelObjectNamingNoModelKeepsItsKindsOwn) {
  std::ofstream(temp.path() / "CityMode.json") << R"({"scene": "CityMode", "modes": [{"mode": 0,
      "name": "City", "levels": [{"description": "d", "reward": 100,
      "spawn": {"position": [0, 0, 0]}, "stops": [{"position": [0, 0, 40],
      "passengers": [{"position": [3.5, 0, 40]}]},
      {"position": [0, 0, 80]}], "moveables": [{"position": [0, 0, 20], "model": "barrel"},
      {"position": [0, 0, 60], "model": "barel"}]}]}]})";
  DrivingSceneSpec scene = LevelCatalog::load(temp.path() / "CityMode.json", log);
  const RouteSpec& route = scene.modes.at(0).levels.at(0).route;
  // Stops the test here if an entry was dropped, since the lines below index both.
  ASSERT_EQ(route.moveables.size(), 2u);
  EXPECT_EQ(route.moveables[0].model, "barrel");
  // The misspelt name is stored as empty, not as written; the bad moveable itself stays in the
  // route.
  EXPECT_EQ(route.moveables[1].model, "");
  // Moveables are counted from 1 in the log, so index 1 is "moveable 2", whereas buses are counted
  // from 0.
  EXPECT_TRUE(log.contains("moveable 2: field 'model': names no model of"));
  EXPECT_TRUE(log.contains("('barel'); using its kind's model"));
}

}  // namespace
}  // namespace fb
