#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Text.h"

namespace fb {

class DataController;
class LoadingController;

/// The menu's level grid: numbered buttons built once from a template, locked and selected per
/// mode from the progress store.
class LevelSelection : public Behaviour<LevelSelection> {
 public:
  static ClassInfo describe();
  /// The published grid.
  static LevelSelection* Instance();

  /// Buttons built: the largest level count of any mode.
  int NumberOfLevels = 18;
  /// How many of the buttons each mode shows.
  std::vector<int> ModeLevels{10, 10, 10, 0, 18};
  /// Children: 0 the selected marker, 1 the number label, 2 the lock icon, 3 the won tick, 4 the
  /// best stars (a text, hidden before any).
  Ref<GameObject> buttonPrefab;
  /// The mode's stars: best earned of all its levels can give.
  Ref<Text> starsTotal;
  Ref<GameObject> panelToAttachButtonsTo;
  std::vector<Ref<GameObject>> button;

  void UnlockingLevel();
  void Play();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void lockButton(GameObject& levelButton, bool locked);
  /// The buttons `mode` shows; all of them for a mode without an entry.
  int shownLevels(int mode) const;
  static void showChild(GameObject& levelButton, std::size_t child, bool shown);
  /// Each shown level's best stars on its button, and the mode's total.
  void showStars(int mode, int shown);

  Ref<LoadingController> loadingController;
  Ref<DataController> dataController;
  int levelButtonsLength = 0;
  int lastSelectedLevel = 0;
};

}  // namespace fb
