/*
 * Plays the first frames of a level and checks what the player finds there: the chosen bus at its
 * spawn point, the HUD texts, the start panel, the traffic and the control scheme. A test hands a
 * mode, a level and a bus to start, steps the simulation by frames and then reads the scene's
 * objects and the singletons. A stored value such as a balance or a control scheme is set before
 * start, so that the start has to deal with it. Levels count from zero in the code and from one on
 * screen.
 */
#include <gtest/gtest.h>

#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "store/PrefStore.h"
#include "support/GameFixture.h"
#include "traffic/TrafficSystem.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "vehicle/VehicleController.h"

namespace fb {
namespace {

using test::GameFixture;

// Looks up the content a placement is checked against. The mode picks the scene by array index
// with no range check, so it must be 0 to 4; a level past the end makes at() throw.
const LevelSpec& levelSpec(int mode, int level) {
  const char* scenes[] = {"CityMode", "OffRoadMode", "SnowMode", "CityMode", "ParkingMode"};
  const DrivingSceneSpec* scene = GameFixture::content().drivingScene(scenes[mode]);
  // Modes 0 and 3 both name CityMode, so the scene alone does not settle the mode and its list has
  // to be searched for the matching number.
  for (const ModeSpec& m : scene->modes) {
    if (m.mode == mode) return m.levels.at(static_cast<std::size_t>(level));
  }
  throw std::runtime_error("no such mode");
}

class LevelStart : public GameFixture {};

// One selection and the uniform scale the bus should then have. Level and bus are zero-based
// indices.
struct Placement {
  int mode, level, bus;
  float scale;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Placement.
void PrintTo(const Placement& p, std::ostream* os) {
  *os << "mode " << p.mode << " level " << p.level << " bus " << p.bus << ", scale " << p.scale;
}

class BusPlacement : public GameFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(BusPlacement, TheChosenBusStandsAtTheLevelsSpawnPoint) {
  const Placement p = GetParam();
  start(p.mode, p.level, p.bus);
  frames(1);
  GameObject& driven = bus();
  // Compares addresses: the driven bus must be the very object in the table, not one that merely
  // looks like it.
  EXPECT_EQ(&driven, GameManager::Instance()->PlayerBuses[static_cast<std::size_t>(p.bus)].get());
  EXPECT_TRUE(driven.activeInHierarchy());
  const LevelSpec& level = levelSpec(p.mode, p.level);
  // Position and yaw get a small tolerance, while the scale below must match exactly.
  EXPECT_NEAR(glm::distance(driven.transform().position(), level.spawn.position), 0.0f, 1e-4f);
  EXPECT_NEAR(driven.transform().yawDegrees(), level.spawn.yaw, 1e-3f);
  EXPECT_EQ(driven.transform().localScale(), glm::vec3(p.scale));
  // Index 5 reads "Level 6" on the HUD, and the scene object of that level carries the same
  // number.
  EXPECT_EQ(text("LevelText"), "Level " + std::to_string(p.level + 1));
  EXPECT_EQ(text("_leveldescription"), level.description);
  EXPECT_TRUE(object("Level" + std::to_string(p.level + 1)).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, BusPlacement,
                         ::testing::Values(Placement{2, 5, 1, 0.7f}, Placement{2, 9, 0, 0.7f},
                                           Placement{2, 4, 0, 1.0f}, Placement{2, 6, 3, 1.0f},
                                           Placement{0, 5, 2, 1.0f}, Placement{1, 0, 5, 1.0f},
                                           Placement{4, 17, 4, 1.0f}),
                         [](const auto& test) {
                           // Test names must be unique and free of spaces, so all three indices go
                           // in: the first case becomes Mode2Level5Bus1.
                           return "Mode" + std::to_string(test.param.mode) + "Level" +
                                  std::to_string(test.param.level) + "Bus" +
                                  std::to_string(test.param.bus);
                         });

// Mode 3 has no numbered levels: the label stays a bare "Level", the object Level1 stays off, and
// the bus stands at the open world's own spawn object instead of a level's.
TEST_F(LevelStart, OpenWorldDrivesFreelyAmongPickUps) {
  start(3, 0, 0);
  frames(1);
  EXPECT_EQ(text("_leveldescription"), "Enjoy Your Journey!");
  EXPECT_EQ(text("LevelText"), "Level");
  EXPECT_TRUE(active("PickUps"));
  EXPECT_FALSE(object("Level1").activeSelf());
  EXPECT_NEAR(glm::distance(bus().transform().position(),
                            object("OpenWorldBusSpawnPoint").transform().position()),
              0.0f, 1e-4f);
  EXPECT_TRUE(GameManager::Instance()->isAdTimerStart);
}

TEST_F(LevelStart, TheStartPanelOpensOneFrameAfterTheStart) {
  start(0, 0, 0);
  frames(1);
  // Checking both frames pins the delay: the panel is still closed after the first and open after
  // the second.
  EXPECT_FALSE(active("LevelStartPanel"));
  frames(1);
  EXPECT_TRUE(active("LevelStartPanel"));
}

struct TrafficCase {
  int mode;
  // Whether traffic is expected once the five seconds are over.
  bool armed;
};

void PrintTo(const TrafficCase& c, std::ostream* os) {
  *os << "mode " << c.mode << (c.armed ? ", traffic comes" : ", no traffic");
}

class TrafficArming : public GameFixture, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(TrafficArming, TrafficComesFiveSecondsAfterTheStartExceptInParking) {
  start(GetParam().mode, 0, 0);
  frames(300);  // the start frame plus 299: just short of 5 seconds
  EXPECT_FALSE(active("TrafficControl"));
  EXPECT_EQ(TrafficSystem::vehicleCount(), 0);
  // Frame 301 completes the five seconds at 60 frames a second, so the switch is pinned to a
  // single frame.
  frames(1);
  EXPECT_EQ(active("TrafficControl"), GetParam().armed);
  EXPECT_EQ(TrafficSystem::vehicleCount(), GetParam().armed ? 1 : 0);
  // Half a minute more shows that the outcome is final: in mode 4 the traffic is not just late,
  // and elsewhere it stays on.
  seconds(30);
  EXPECT_EQ(active("TrafficControl"), GetParam().armed);
}

INSTANTIATE_TEST_SUITE_P(Modes, TrafficArming,
                         ::testing::Values(TrafficCase{0, true}, TrafficCase{1, true},
                                           TrafficCase{2, true}, TrafficCase{3, true},
                                           TrafficCase{4, false}),
                         [](const auto& test) { return "Mode" + std::to_string(test.param.mode); });

TEST_F(LevelStart, ANegativeBalanceIsRepairedToZero) {
  // Written straight to the store before the start, so the start itself has to meet the negative
  // balance.
  engine.service<PrefStore>().setInt("coins", -20);
  start(0, 0, 0);
  frames(1);
  EXPECT_EQ(text("GameCash"), "0");
  // The default of -1 tells a stored zero from a missing key: the repair must be written back, not
  // just shown on the HUD.
  EXPECT_EQ(engine.service<PrefStore>().getInt("coins", -1), 0);
  EXPECT_EQ(DataController::instance()->coins(), 0);
}

TEST_F(LevelStart, TheHudShowsTheBalanceAndThePlayStateIsInGame) {
  // Set to the opposite state first, so that InGame below can only come from the start.
  GameManager::setGameStatus(GameStatus::GameOver);
  start(1, 2, 0);
  frames(1);
  EXPECT_EQ(text("GameCash"), "460");
  EXPECT_EQ(GameManager::gameStatus(), GameStatus::InGame);
}

TEST_F(LevelStart, TheControlButtonCyclesThroughTheThreeSchemes) {
  start(0, 0, 0);
  frames(1);
  Image& image = *object("ControlChangeButton").getComponent<Image>();
  Button& button = *object("ControlChangeButton").getComponent<Button>();
  EXPECT_EQ(image.sprite, "ControlTouchButtons");
  std::vector<std::string> shown;
  // Three presses go once round the schemes: from the touch buttons to the wheel, the gyro and
  // back to the touch buttons, which is scheme 0.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(button.press());
    shown.push_back(image.sprite);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ControlSteeringWheel", "ControlGyro",
                                             "ControlTouchButtons"}));
  EXPECT_EQ(VehicleController::mobileController(), 0);
}

TEST_F(LevelStart, AnUnknownSchemeLeavesTheButtonAlone) {
  // Outside the three schemes the button knows. The value must survive both the start and a
  // request to change, and the button keeps its plain sprite.
  VehicleController::setMobileController(7);
  start(0, 0, 0);
  frames(1);
  Image& image = *object("ControlChangeButton").getComponent<Image>();
  EXPECT_EQ(image.sprite, "ControlChangeButton");
  GameManager::Instance()->ChangeControls();
  EXPECT_EQ(VehicleController::mobileController(), 7);
  EXPECT_EQ(image.sprite, "ControlChangeButton");
}

struct BadSelection {
  const char* what;
  int mode, level, bus;
  // A part of the message expected in the log, naming the stored key and the bad value.
  const char* logged;
};

void PrintTo(const BadSelection& b, std::ostream* os) {
  *os << b.what << ": mode " << b.mode << " level " << b.level << " bus " << b.bus << ", logs "
      << ::testing::PrintToString(b.logged);
}

class OutOfRange : public GameFixture, public ::testing::WithParamInterface<BadSelection> {};

// Each row has one index out of range and leaves the other at zero, so the expected outcome is the
// same for all of them: level 0 with bus 0. The selection itself is reset too, not only what the
// scene shows.
TEST_P(OutOfRange, AStoredIndexOutsideTheTablesFallsBackToZero) {
  const BadSelection b = GetParam();
  start(b.mode, b.level, b.bus);
  frames(2);
  EXPECT_TRUE(engine.log().contains(b.logged)) << b.what;
  EXPECT_TRUE(object("Level1").activeSelf());
  EXPECT_EQ(&bus(), GameManager::Instance()->PlayerBuses[0].get());
  EXPECT_EQ(text("LevelText"), "Level 1");
  EXPECT_EQ(ApplicationController::SelectedLevel(), 0);
  EXPECT_EQ(ApplicationController::SelectedInventoryItem(), 0);
}

// The upper bounds are tested right at the edge: levels 10 and 18 are one past levels 9 and 17,
// which BusPlacement starts in the same modes.
INSTANTIATE_TEST_SUITE_P(
    Indices, OutOfRange,
    ::testing::Values(BadSelection{"bus too high", 0, 0, 9, "lastSelectedInventoryItem holds 9"},
                      BadSelection{"bus negative", 1, 0, -1, "lastSelectedInventoryItem holds -1"},
                      BadSelection{"level too high", 2, 10, 0, "SelectedLevel holds 10"},
                      BadSelection{"parking level", 4, 18, 0, "SelectedLevel holds 18"},
                      BadSelection{"level negative", 0, -3, 0, "SelectedLevel holds -3"}),
    [](const auto& test) {
      std::string name = test.param.what;
      // A test name may not contain spaces, so "bus too high" becomes bus_too_high.
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST_F(LevelStart, AModeWithoutLevelsInTheSceneDrivesFreely) {
  // Loads the scene directly instead of through start, which allows a stored mode that does not
  // belong to it. The level then falls back to free driving with the open world's description.
  DataController::setLastSelectedGameMode(1);
  startScene("CityMode");
  frames(1);
  EXPECT_TRUE(engine.log().contains("lastSelectedGameMode holds 1 but CityMode has no levels"));
  EXPECT_TRUE(bus().activeInHierarchy());
  EXPECT_EQ(text("_leveldescription"), "Enjoy Your Journey!");
}

TEST_F(LevelStart, EveryLevelOfEveryModeStarts) {
  // Mode 3 is left out because its label has no number to compare.
  for (int mode : {0, 1, 2, 4}) {
    for (int level = 0; level < LevelCatalog::kModeLevels[mode]; ++level) {
      // The remainder takes the buses 0 to 5 in turn, so level 17 is started with bus 5.
      start(mode, level, level % 6);
      // Two frames, because the start panel opens in the second one.
      frames(2);
      ASSERT_EQ(text("LevelText"), "Level " + std::to_string(level + 1));
      ASSERT_TRUE(active("LevelStartPanel"));
    }
  }
  EXPECT_FALSE(engine.log().contains("error"));
}

}  // namespace
}  // namespace fb
