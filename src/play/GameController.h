#pragma once

#include <vector>

#include "engine/Component.h"
#include "play/GameStatus.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace fb {

class LoadingController;

/// A simpler level controller with the flow buttons and no bus logic or rewards; a scene may
/// carry it in place of GameManager. Its panels are canvases, shown by enabling them.
class GameController : public Behaviour<GameController> {
 public:
  static ClassInfo describe();
  /// Its own play state, separate from GameManager's.
  static GameStatus gameStatus();
  static void setGameStatus(GameStatus status);

  /// 0 level complete, 1 level failed, 2 pause.
  std::vector<Ref<Canvas>> _GamePlayCanvas;
  Ref<Text> LevelText;

  void DisplayGameWin();
  void DisplayGameOver();
  void Pause();
  void Resume();
  void Home();
  void Restart();
  void Next();

  void onFirstFrame() override;

 private:
  void showCanvas(std::size_t slot, bool shown);
  void load(const std::string& scene);

  Ref<LoadingController> loadingController;
};

}  // namespace fb
