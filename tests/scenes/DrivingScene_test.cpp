/*
 * Loads driving scenes through the game fixture and reads back what the level controller finds in
 * them. A parameterised test runs per scene and checks the panel slots, the parked buses, the
 * named HUD objects and the level tables before a level is started. Two further fixtures start
 * from a playable scene: one hides and shows the driving controls, the other loads scenes one
 * after another and compares the engine's random numbers with a generator of its own.
 */
#include <gtest/gtest.h>

#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scenes/GameScenes.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"

namespace fb {
namespace {

// The fixture already brings the test base class, so the scene name comes in through
// WithParamInterface; TestWithParam would add a second one.
class DrivingSceneContent : public test::GameFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DrivingSceneContent, CarriesWhatTheLevelControllerExpects) {
  startScene(GetParam());
  GameManager& gm = *GameManager::Instance();
  // An assertion that stops the test, since the slots are read by index below.
  ASSERT_EQ(gm._GamePlayCanvas.size(), static_cast<std::size_t>(GameManager::kSlots));
  const char* named[] = {"LevelCompletePanel", "LevelFailedPanel", "PausePanel", "TollPanel",
                         "LevelStartPanel"};
  // The order of the names is the slot numbering: slot 0 must be LevelCompletePanel and slot 4
  // LevelStartPanel.
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(gm.panel(slot)->name(), named[slot]);
  EXPECT_EQ(gm.panel(GameManager::CheckpointRestartPanel)->name(), "CheckpointRestartPanel");
  for (const auto& p : gm._GamePlayCanvas) EXPECT_FALSE(p->activeSelf()) << p->name();

  EXPECT_EQ(gm.PlayerBuses.size(), content().buses.buses().size());
  for (const auto& bus : gm.PlayerBuses) EXPECT_FALSE(bus->activeSelf());
  EXPECT_FALSE(gm.TrafficControl->activeSelf());
  EXPECT_FALSE(gm.DoorButton->activeSelf());
  EXPECT_EQ(gm.ControlsSprite.size(), 3u);
  for (const char* field :
       {"DoorButton", "GameCash", "LevelText", "AdLoadingPanel", "AdLoadingText",
        "_leveldescription", "ControlButtons", "ControlChangeButton", "HudnavigationCanvas",
        "WashingBar", "RepairingBar", "GetVehiclePopUp", "PoliceCheckPopUp"}) {
    EXPECT_NE(engine.world().find(field), nullptr) << field;
  }

  // Every level-play mode of the scene has equally long tables, all roots inactive.
  LevelManager& table = *LevelManager::instance();
  for (const Levels& levels : table._levels) {
    // The roots, the level data and the spawn points are parallel tables, so a level added to one
    // needs an entry in the others.
    EXPECT_EQ(levels.levels.size(), levels.levelData.size());
    EXPECT_EQ(levels.levels.size(), levels.BusSpawnPoints.size());
    for (const auto& root : levels.levels) EXPECT_FALSE(root->activeSelf());
    for (const LevelsData& data : levels.levelData) {
      // A level may have more destinations than end points, but not fewer.
      EXPECT_GE(data.Destinations.size(), data.EndPoints.size());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrivingSceneContent,
                         ::testing::ValuesIn(GameContent::kDrivingScenes),
                         [](const auto& test) { return std::string(test.param); });

class DrivingControls : public test::GameFixture {};

TEST_F(DrivingControls, HideAndShow) {
  start(0, 0, 0);
  frames(1);
  GameManager& gm = *GameManager::Instance();
  CanvasGroup& controls = *gm.ControlButtons;
  gm.hideDrivingControls();
  EXPECT_EQ(controls.alpha, 0.0f);
  EXPECT_FALSE(controls.interactable);
  EXPECT_FALSE(controls.blocksRaycasts);
  EXPECT_FALSE(object("ControlChangeButton").getComponent<Button>()->pressable());
  gm.showDrivingControls();
  EXPECT_EQ(controls.alpha, 1.0f);
  EXPECT_TRUE(controls.interactable);
  EXPECT_TRUE(controls.blocksRaycasts);
}

// Whatever the menus drew of the game's random numbers, a drive starts them from the seed, so
// a run recorded after a while in the menus plays again the same in a fresh game.
class DrivingSceneLoad : public test::GameFixture {};

TEST_F(DrivingSceneLoad, EveryDriveStartsTheRandomNumbersFromTheSeed) {
  const std::uint64_t seed = engine.random().seedGiven();
  Random fresh(seed);
  for (int i = 0; i < 5; ++i) engine.random().value();
  engine.scenes().loadNow("CityMode");
  // The five draws above moved the engine's generator on while the fresh one is still at its
  // start, so the values agree only if the load went back to the seed.
  EXPECT_EQ(engine.random().value(), fresh.value());
  engine.random().value();
  engine.scenes().loadNow("SnowMode");
  // The fresh generator has given one value by now and must go back too, to be compared at the
  // first value again.
  fresh.restart();
  EXPECT_EQ(engine.random().value(), fresh.value());
}

}  // namespace
}  // namespace fb
