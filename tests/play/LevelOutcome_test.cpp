/*
 * Ends, pauses and resumes a small level and checks what the player sees and what the store keeps.
 * A test starts the level, with a mode and a reward where they matter, may set the crash count,
 * then calls the outcome. Panels, texts and save keys are mostly read without running a frame, so
 * they must be up to date when the call returns. The last suite plays outcomes in different orders
 * to show that the first one settles the level.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "store/PrefStore.h"
#include "support/MiniLevel.h"
#include "vehicle/VehicleController.h"

namespace fb {
namespace {

class LevelOutcome : public test::MiniLevel {
 protected:
  std::string text(const std::string& name) { return object(name).getComponent<Text>()->text; }
  DataController& store() { return *DataController::instance(); }
};

TEST_F(LevelOutcome, WinningPaysTheRewardUnlocksTheNextLevelAndOffersDouble) {
  DataController::setLastSelectedGameMode(2);
  start({1, 0}, 2, 250);
  ApplicationController::SelectedLevel() = 0;
  bus().CrashCount = 2;
  gm().DisplayGameWin();

  EXPECT_EQ(GameManager::gameStatus(), GameStatus::GameOver);
  EXPECT_TRUE(object("LevelCompletePanel").activeSelf());
  EXPECT_FALSE(VehicleController::current()->engineRunning());
  EXPECT_EQ(store().coins(), 460 + 250);
  // The key is made of mode 2 and the level after the selected one, 0 + 1.
  EXPECT_TRUE(engine.service<PrefStore>().hasKey("M2levelUnlocked1"));
  EXPECT_EQ(text("LevelReward"), "250");
  EXPECT_EQ(text("TotalReward"), "250");
  EXPECT_EQ(text("TotalCrash"), "2");
  // Twice 250, as an offer only: the balance checked above holds the single reward.
  EXPECT_EQ(text("doubleRewardText"), "Get 2x 500");
  EXPECT_TRUE(object("GetVehiclePopUp").activeSelf()) << "bus 4 is not owned yet";
}

// The HUD's coins stay in view over the complete panel: the frame the level is won shows the
// balance with the reward, not the one the level started with.
TEST_F(LevelOutcome, TheHudShowsTheRewardInTheFrameTheLevelIsWon) {
  start({1, 0}, 0, 300);
  int before = store().coins();
  ASSERT_EQ(text("GameCash"), std::to_string(before));
  gm().DisplayGameWin();
  EXPECT_EQ(text("GameCash"), std::to_string(before + 300));
  // A frame later the HUD must still show the new balance and not put back an older one.
  frames(1);
  EXPECT_EQ(text("GameCash"), std::to_string(before + 300));
}

// The panel rates the run and the save keeps each level's best: a worse run of it later shows
// its own stars but leaves the best as it was.
TEST_F(LevelOutcome, TheRunIsRatedAndTheBestStarsAreKept) {
  start({1, 0}, 2);
  ApplicationController::SelectedLevel() = 4;
  gm().DisplayGameWin();
  EXPECT_EQ(text("StarsText"), "3 / 3 stars");
  EXPECT_EQ(text("TimeFigure"), "0:01") << "no par: the time alone";
  EXPECT_EQ(text("ComfortFigure"), "no harsh moments");
  EXPECT_EQ(text("CrashStar"), "+1");
  // Keyed by mode, then level index: index 4 of mode 2.
  EXPECT_EQ(engine.service<PrefStore>().getInt("stars.2.4"), 3);

  start({1, 0}, 2);
  ApplicationController::SelectedLevel() = 4;
  // No frame runs between this crash and the win, and it costs a star. The test of a standing
  // crash runs two frames in between and keeps all three, so frames added here could change the
  // rating.
  bus().CrashCount = 1;
  gm().DisplayGameWin();
  EXPECT_EQ(text("StarsText"), "2 / 3 stars");
  EXPECT_EQ(text("TotalCrash"), "1");
  EXPECT_EQ(text("CrashStar"), "");
  EXPECT_EQ(DataController::bestStars(2, 4), 3);
  EXPECT_EQ(DataController::bestStars(2, 3), 0) << "each level keeps its own";
}

// A car running into the standing bus is counted by the level but is no crash of the driver's.
TEST_F(LevelOutcome, ACrashWhileStandingCostsNoStar) {
  start({1, 0});
  bus().CrashCount = 1;
  // Lets the level see the count rise while the bus stands, before the win rates the run.
  frames(2);
  gm().DisplayGameWin();
  EXPECT_EQ(text("StarsText"), "3 / 3 stars");
  EXPECT_EQ(text("TotalCrash"), "1, none yours");
  EXPECT_EQ(text("CrashStar"), "+1");
}

TEST_F(LevelOutcome, TheBusOfferIsNotShownOnceTheBusIsOwned) {
  start({1, 0});
  // Ownership has to be set before the win, which is when the offer is decided.
  store().SetUnlockInventoryItem(4);
  gm().DisplayGameWin();
  EXPECT_FALSE(object("GetVehiclePopUp").activeSelf());
}

TEST_F(LevelOutcome, LosingShowsTheFailedPanelAndHidesTheMarkers) {
  start({1, 0});
  gm().DisplayGameOver();
  EXPECT_EQ(GameManager::gameStatus(), GameStatus::GameOver);
  EXPECT_TRUE(object("LevelFailedPanel").activeSelf());
  EXPECT_FALSE(object("HudnavigationCanvas").activeSelf());
  EXPECT_FALSE(VehicleController::current()->engineRunning());
}

TEST_F(LevelOutcome, PauseAndResumeFollowThePlayStateTable) {
  start({1, 0});
  struct Step {
    void (GameManager::*op)();
    GameStatus after;
    bool pausePanel;
  };
  // The rows share one level, each starting from the state the last one left. Resume alone does
  // not undo GameOver, but Pause overwrites it and the next Resume gives InGame, so the status
  // cannot tell whether a level has already ended.
  const Step steps[] = {
      {&GameManager::Pause, GameStatus::Pause, true},
      {&GameManager::Resume, GameStatus::InGame, false},
      {&GameManager::Resume, GameStatus::InGame, false},
      {&GameManager::DisplayGameOver, GameStatus::GameOver, false},
      {&GameManager::Resume, GameStatus::GameOver, false},
      {&GameManager::Pause, GameStatus::Pause, true},
      {&GameManager::Resume, GameStatus::InGame, false},
  };
  for (const Step& s : steps) {
    (gm().*s.op)();
    EXPECT_EQ(GameManager::gameStatus(), s.after);
    EXPECT_EQ(object("PausePanel").activeSelf(), s.pausePanel);
  }
  // The loss in the fourth row hid these markers; they are back after the last resume.
  EXPECT_TRUE(object("HudnavigationCanvas").activeSelf());
}

TEST_F(LevelOutcome, PauseStopsTheLevelsGameTimeUntilResume) {
  start({1, 0});
  gm().Pause();
  double before = now();
  seconds(1);
  // Frames still run while paused but add no game time, so exact equality holds. After Resume the
  // second is a sum of frame steps, hence the small tolerance below.
  EXPECT_EQ(now(), before) << "the bus, traffic, sequences and countdown stand still";
  gm().Resume();
  seconds(1);
  EXPECT_NEAR(now() - before, 1.0, 1e-9);
}

// Only the first outcome of a level counts, whatever comes after it.
using Op = void (GameManager::*)();
// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
// `won` tells whether the first outcome in `ops` is the win.
struct Outcomes {
  const char* name;
  std::vector<Op> ops;
  bool won;
};
const Op kWin = &GameManager::DisplayGameWin;
const Op kLoss = &GameManager::DisplayGameOver;
const Op kPause = &GameManager::Pause;
const Op kResume = &GameManager::Resume;

void PrintTo(const Outcomes& outcomes, std::ostream* out) {
  *out << outcomes.name;
}

class LevelEnds : public LevelOutcome, public ::testing::WithParamInterface<Outcomes> {};

TEST_P(LevelEnds, OnlyTheFirstOutcomeIsTaken) {
  const Outcomes& c = GetParam();
  start({1, 0}, 4, 150);
  int coins = store().coins();
  for (Op op : c.ops) (gm().*op)();
  EXPECT_EQ(object("LevelCompletePanel").activeSelf(), c.won);
  EXPECT_EQ(object("LevelFailedPanel").activeSelf(), !c.won);
  // A win paid twice would add 300, and a win taken after a loss 150, so the balance shows either
  // mistake.
  EXPECT_EQ(store().coins(), coins + (c.won ? 150 : 0)) << "a reward paid once, or none";
  EXPECT_EQ(engine.service<PrefStore>().hasKey("M4levelUnlocked1"), c.won);
}

// In the two orders with a pause the status reads InGame again before the second outcome, so that
// outcome must be refused on something other than the status.
INSTANTIATE_TEST_SUITE_P(
    Orders, LevelEnds,
    ::testing::Values(Outcomes{"WinThenLoss", {kWin, kLoss}, true},
                      Outcomes{"LossThenWin", {kLoss, kWin}, false},
                      Outcomes{"WinTwice", {kWin, kWin}, true},
                      Outcomes{"LossTwice", {kLoss, kLoss}, false},
                      Outcomes{"LossPauseResumeWin", {kLoss, kPause, kResume, kWin}, false},
                      Outcomes{"WinPauseResumeLoss", {kWin, kPause, kResume, kLoss}, true}),
    [](const ::testing::TestParamInfo<Outcomes>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace fb
