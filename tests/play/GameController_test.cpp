/*
 * Runs GameController on a few hand-built objects and pins where it differs from GameManager: its
 * own play state, the level label, the unlock, the pay and Next. SetUp wires the canvases and the
 * label before it runs one frame; the tests then call the controller directly and read the results
 * without running another.
 */
#include "play/GameController.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "play/GameManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "store/PrefStore.h"

namespace fb {
namespace {

class SimpleController : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& services = engine.world().create("Services");
    services.addComponent<DataController>();
    ApplicationController::SelectedLevel() = 9;
    GameObject& o = engine.world().create("GameController");
    controller = &o.addComponent<GameController>();
    // The controller reaches these by position: 0 complete, 1 failed, 2 paused. They start
    // disabled, so an enabled one was shown by the call under test.
    for (const char* name : {"Complete", "Failed", "Paused"}) {
      Canvas& canvas = engine.world().create(name).addComponent<Canvas>();
      canvas.setEnabled(false);
      controller->_GamePlayCanvas.emplace_back(&canvas);
    }
    controller->LevelText = &engine.world().create("LevelText").addComponent<Text>();
    engine.frame(1.0 / 60);
  }
  bool shown(std::size_t i) { return controller->_GamePlayCanvas[i]->enabled(); }

  GameEngine engine;
  GameController* controller = nullptr;
};

TEST_F(SimpleController, ShowsTheLevelIndexAndKeepsItsOwnPlayState) {
  EXPECT_EQ(controller->LevelText->text, "Level 9");
  GameManager::setGameStatus(GameStatus::Pause);
  controller->DisplayGameWin();
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(GameController::gameStatus(), GameStatus::GameOver);
  EXPECT_EQ(GameManager::gameStatus(), GameStatus::Pause);
  // The key carries the selected level's own index, 9, where GameManager's win writes that of the
  // level after.
  EXPECT_TRUE(engine.service<PrefStore>().hasKey("M0levelUnlocked9"))
      << "it unlocks the level itself";
  EXPECT_EQ(DataController::instance()->coins(), 460) << "and pays nothing";
}

TEST_F(SimpleController, PausesResumesAndGoesOnWithoutWrapping) {
  controller->Pause();
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(GameController::gameStatus(), GameStatus::Pause);
  controller->Resume();
  EXPECT_FALSE(shown(2));
  EXPECT_EQ(GameController::gameStatus(), GameStatus::InGame);
  controller->DisplayGameOver();
  EXPECT_TRUE(shown(1));
  // Without a pause to end, Resume must not bring a lost level back into play.
  controller->Resume();
  EXPECT_EQ(GameController::gameStatus(), GameStatus::GameOver);

  controller->Next();
  // GameManager goes from 9 back to 0 in mode 0; here the index simply grows by one.
  EXPECT_EQ(ApplicationController::SelectedLevel(), 10);
  EXPECT_EQ(DataController::lastSelectedLevel(), 10);
}

}  // namespace
}  // namespace fb
