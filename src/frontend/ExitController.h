#pragma once

#include "engine/Component.h"

namespace fb {

class MainMenuManager;

/// The exit dialog: No goes back to the menu, Yes quits.
class ExitController : public Behaviour<ExitController> {
 public:
  static ClassInfo describe();

  void No();
  /// Quits once the save store has been written.
  void Yes();

  void onFirstFrame() override;

 private:
  Ref<MainMenuManager> mainMenuManager;
};

}  // namespace fb
