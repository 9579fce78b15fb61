#pragma once

#include "engine/Component.h"

namespace fb {

/// The current selection as the driving scenes read it: the mode, the remembered level and the
/// bus (kept by the progress store), and the level being played, which lives in memory only.
class ApplicationController : public Behaviour<ApplicationController> {
 public:
  static ClassInfo describe();
  static ApplicationController* instance();

  static int SelectedGameMode();
  static void setSelectedGameMode(int mode);
  static int LastSelectedLevel();
  static void setLastSelectedLevel(int level);
  static int SelectedInventoryItem();
  static void setSelectedInventoryItem(int item);
  /// The 0-based level chosen or being played in the selected mode; 0 when the game starts.
  static int& SelectedLevel();

  void onCreate() override;
};

}  // namespace fb
