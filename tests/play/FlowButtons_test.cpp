/*
 * Presses the buttons that leave a level and follows each through the loading screen to the scene
 * it ends in. press checks what must hold at once, before another frame runs; untilLoaded then
 * steps frames until the next scene stands, and the test reads its name or level label. Levels are
 * stored from 0 and shown from 1. The splash, which moves on by itself, is timed at the end.
 */
#include <gtest/gtest.h>

#include "play/GameManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "support/GameFixture.h"

namespace fb {
namespace {

// The flow buttons load scenes through the loading screen, so they run in the real scenes.
class FlowButtons : public test::GameFixture {
 protected:
  void press(void (GameManager::*op)()) {
    (GameManager::Instance()->*op)();
    EXPECT_TRUE(GameManager::Instance()->isbool);
    EXPECT_TRUE(active("LoadingPanel"));
  }
  // Runs until the next scene has been built.
  void untilLoaded() {
    int index = engine.scenes().activeIndex();
    // Restart and Next can load the scene that is already active, which leaves the index as it
    // was, so a different GameManager object also ends the wait. The old pointer is only compared,
    // never followed, as the load may destroy what it points to.
    GameObject* before = engine.world().find("GameManager");
    for (int i = 0; i < 600 && engine.world().find("GameManager") == before &&
                    engine.scenes().activeIndex() == index;
         ++i) {
      frames(1);
    }
  }
};

TEST_F(FlowButtons, HomeGoesToTheMainMenu) {
  start(1, 3, 0);
  frames(1);
  press(&GameManager::Home);
  untilLoaded();
  EXPECT_EQ(engine.scenes().activeScene(), "MainMenu");
}

// The level's clock stands still while paused; the loading screen and the menu do not wait on it.
TEST_F(FlowButtons, HomeFromThePausePanelLoadsTheMenuWithItsClockRunning) {
  start(0, 0, 0);
  frames(1);
  GameManager::Instance()->Pause();
  press(&GameManager::Home);
  untilLoaded();
  EXPECT_EQ(engine.scenes().activeScene(), "MainMenu");
  EXPECT_EQ(engine.clock().timeScale(), 1.0f);
}

TEST_F(FlowButtons, RestartPlaysTheSameLevelAgain) {
  start(2, 4, 0);
  frames(1);
  press(&GameManager::Restart);
  untilLoaded();
  EXPECT_EQ(engine.scenes().activeScene(), "SnowMode");
  frames(1);
  EXPECT_EQ(text("LevelText"), "Level 5");
}

struct NextCase {
  int mode, level, next;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside NextCase; a
// failure then prints the case in words.
void PrintTo(const NextCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level << ", next " << c.next;
}

class NextLevel : public FlowButtons, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevel, NextPlaysTheFollowingLevelAndWrapsAfterTheLast) {
  const NextCase c = GetParam();
  start(c.mode, c.level, 0);
  frames(1);
  press(&GameManager::Next);
  EXPECT_EQ(ApplicationController::SelectedLevel(), c.next);
  EXPECT_EQ(DataController::lastSelectedLevel(), c.next);
  untilLoaded();
  EXPECT_EQ(engine.scenes().activeScene(), GameScenes::sceneForMode(c.mode));
  frames(1);
  EXPECT_EQ(text("LevelText"), "Level " + std::to_string(c.next + 1));
}

// Modes 0 and 2 wrap after index 9, but mode 4 goes on from 9 to 10 and wraps after 17, so the
// limit depends on the mode.
INSTANTIATE_TEST_SUITE_P(Modes, NextLevel,
                         ::testing::Values(NextCase{0, 0, 1}, NextCase{0, 9, 0}, NextCase{2, 9, 0},
                                           NextCase{4, 9, 10}, NextCase{4, 17, 0}),
                         [](const auto& test) {
                           // Names such as Mode4Level9 must be unique and leave out `next`, so two
                           // rows cannot share both mode and level.
                           return "Mode" + std::to_string(test.param.mode) + "Level" +
                                  std::to_string(test.param.level);
                         });

TEST_F(FlowButtons, TheSplashLeadsToTheMainMenu) {
  startScene("Splash");
  seconds(0.4);
  EXPECT_EQ(engine.scenes().activeScene(), "Splash");
  seconds(0.2);
  EXPECT_EQ(engine.scenes().activeScene(), "MainMenu");
}

}  // namespace
}  // namespace fb
