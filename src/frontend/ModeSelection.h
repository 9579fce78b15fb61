#pragma once

#include "engine/Component.h"

namespace fb {

class LevelSelection;
class MainMenuManager;

/// The mode picker: stores the mode and its scene, then opens the level grid (or, for the open
/// world, the garage).
class ModeSelection : public Behaviour<ModeSelection> {
 public:
  static ClassInfo describe();

  Ref<LevelSelection> levelSelection;

  void SelectMode(int ModeNum);
  void PlayBtnClick();

  void onFirstFrame() override;

 private:
  Ref<MainMenuManager> mainMenuManager;
  int ModeLevelsLength = 0;
};

}  // namespace fb
