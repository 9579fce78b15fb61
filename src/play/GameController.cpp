/*
 * Runs a level's play state and its panels without any bus logic. The status lives in the engine's
 * statics, while each outcome or pause method sets it and switches the canvas in its slot. The
 * flow buttons pick a scene and leave through load(), which does nothing until onFirstFrame has
 * fetched the loading controller.
 */
#include "play/GameController.h"

#include "engine/Engine.h"
#include "frontend/LoadingController.h"
#include "frontend/Scenes.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"

namespace fb {

namespace {
struct SimplePlayState {
  GameStatus _gameStatus = GameStatus::InGame;
};
}  // namespace

ClassInfo GameController::describe() {
  return ClassInfo("GameController")
      .op("DisplayGameWin", &GameController::DisplayGameWin)
      .op("DisplayGameOver", &GameController::DisplayGameOver)
      .op("Pause", &GameController::Pause)
      .op("Resume", &GameController::Resume)
      .op("Home", &GameController::Home)
      .op("Restart", &GameController::Restart)
      .op("Next", &GameController::Next);
}

GameStatus GameController::gameStatus() {
  return Engine::current().statics().get<SimplePlayState>()._gameStatus;
}

void GameController::setGameStatus(GameStatus status) {
  Engine::current().statics().get<SimplePlayState>()._gameStatus = status;
}

void GameController::onFirstFrame() {
  loadingController = Ref<LoadingController>(LoadingController::instance());
  // The status outlives this object in the statics, so a GameOver from the level before must be
  // cleared here.
  setGameStatus(GameStatus::InGame);
  // The level index itself, not the level number a player reads elsewhere.
  if (LevelText)
    LevelText->text = "Level " + std::to_string(ApplicationController::SelectedLevel());
}

// A missing slot or an unset canvas is skipped, so a scene may supply fewer than three panels.
void GameController::showCanvas(std::size_t slot, bool shown) {
  if (slot < _GamePlayCanvas.size() && _GamePlayCanvas[slot]) {
    _GamePlayCanvas[slot]->setEnabled(shown);
  }
}

void GameController::DisplayGameWin() {
  setGameStatus(GameStatus::GameOver);
  showCanvas(0, true);
  if (DataController* store = DataController::instance()) {
    store->SetUnlockLevel(ApplicationController::SelectedLevel());
  }
}

void GameController::DisplayGameOver() {
  setGameStatus(GameStatus::GameOver);
  showCanvas(1, true);
}

void GameController::Pause() {
  setGameStatus(GameStatus::Pause);
  showCanvas(2, true);
}

void GameController::Resume() {
  // Only a paused game returns to InGame; at GameOver the status stays and just the pause canvas
  // is hidden.
  if (gameStatus() == GameStatus::Pause) setGameStatus(GameStatus::InGame);
  showCanvas(2, false);
}

void GameController::load(const std::string& scene) {
  if (LoadingController* loading = loadingController.get()) loading->DisplayLoading(scene);
}

void GameController::Home() {
  load(toString(Scenes::MainMenu));
}

void GameController::Restart() {
  load(DataController::SceneToLoad());
}

void GameController::Next() {
  // A reference, so the increment changes the selected level itself: 3 becomes 4 before it is
  // stored and the scene is loaded.
  int& level = ApplicationController::SelectedLevel();
  level += 1;
  DataController::setLastSelectedLevel(level);
  load(DataController::SceneToLoad());
}

}  // namespace fb
