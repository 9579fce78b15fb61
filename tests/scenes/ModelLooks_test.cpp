// What the scenes' objects wear: every model a built scene, the shipped data or the kind table
// names is a file of data/models, and the kinds of traffic car the shipped levels show.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/GameContent.h"
#include "look/Look.h"
#include "scenes/ObjectModels.h"
#include "support/GameFixture.h"

namespace fb::test {
namespace {

bool shipped(const std::string& model) {
  return std::filesystem::is_regular_file(GameContent::defaultDir() / "models" / (model + ".glb"));
}

TEST(ObjectModelTable, EveryKindsModelAndEveryBusModelIsShipped) {
  for (const ObjectModels::Kind& kind : ObjectModels::table()) {
    EXPECT_TRUE(shipped(std::string(kind.model))) << kind.kind << ": " << kind.model;
    EXPECT_EQ(ObjectModels::of(kind.kind), kind.model);
  }
  EXPECT_EQ(ObjectModels::of("NoSuchKind"), "") << "a kind without a model keeps its plain look";
  std::set<std::string> worn;
  for (const BusSpec& bus : GameFixture::content().buses.buses()) {
    EXPECT_TRUE(shipped(bus.model)) << bus.name;
    worn.insert(bus.model);
  }
  EXPECT_EQ(worn.size(), GameFixture::content().buses.buses().size()) << "each bus its own";
}

TEST(ObjectModelTable, TheShippedTrafficComesInFourKinds) {
  std::set<std::string_view> kinds;
  for (const DrivingSceneSpec& scene : GameFixture::content().drivingScenes) {
    for (const ModeSpec& mode : scene.modes) {
      for (const LevelSpec& level : mode.levels) {
        for (std::size_t i = 0; i < level.route.traffic.size(); ++i) {
          kinds.insert(ObjectModels::trafficKind(level.route.traffic[i].size, i));
        }
      }
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string_view>{"Hatchback", "Saloon", "Van", "Lorry"}));
  EXPECT_EQ(ObjectModels::trafficKind({1.8f, 1.5f, 4.2f}, 0), "Hatchback");
  EXPECT_EQ(ObjectModels::trafficKind({1.8f, 1.5f, 4.2f}, 1), "Saloon");
  EXPECT_EQ(ObjectModels::trafficKind({2.4f, 2.8f, 7.0f}, 0), "Van");
  EXPECT_EQ(ObjectModels::trafficKind({2.5f, 3.0f, 8.0f}, 0), "Lorry");
}

// Each driving scene built as a player starts its first level, and the main menu.
class BuiltScene : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BuiltScene, EveryModelItsObjectsWearIsShipped) {
  if (GetParam() < 0) {
    startScene("MainMenu");
  } else {
    start(GetParam(), 0, 0);
  }
  frames(2);
  std::set<std::string> worn;
  engine.world().visit([&worn](GameObject& o) {
    if (const Look* look = o.getComponent<Look>(); look && !look->model.empty()) {
      worn.insert(look->model);
      EXPECT_TRUE(shipped(look->model)) << o.name() << " wears " << look->model;
    }
  });
  EXPECT_GE(worn.size(), GetParam() < 0 ? 6u : 8u) << "the buses, the route, the people";
}

INSTANTIATE_TEST_SUITE_P(MenuAndModes, BuiltScene, ::testing::Values(-1, 0, 1, 2, 4));

}  // namespace
}  // namespace fb::test
