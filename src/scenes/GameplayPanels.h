#pragma once

#include "scenes/SceneKit.h"

namespace fb {

class GameManager;

/// Builds the thirteen gameplay panels in slot order, each with its texts and its buttons bound
/// to the level controller's operations, and hands them to its `_GamePlayCanvas`. Every button
/// has a name of its own ("TollPayCashButton", "NextButton"), as scripts click them by name.
class GameplayPanels {
 public:
  /// "Watch replay" on the complete and the failed panel. The game gives them no action: the
  /// window that shows the replay does (the program's `ReplayWatching`).
  static constexpr const char* kWatchReplayButtons[] = {"CompleteReplayButton",
                                                        "FailedReplayButton"};

  static void build(SceneKit& kit, GameManager& gm, GameObject& canvas);
  /// Makes the panel a card in the middle of the screen, an image without a sprite behind what
  /// it holds, which stacks down it until data/ui/gameplay.json places it and what it holds.
  static void card(GameObject& panel);

 private:
  static void buildLevelComplete(SceneKit& kit, GameManager& gm, GameObject& panel);
  /// The complete panel's stars and measures, handed to the level's ride watch.
  static void buildRating(SceneKit& kit, GameManager& gm, GameObject& panel);
  static void buildGettingReady(SceneKit& kit, GameManager& gm, GameObject& panel);
  static void buildOffers(SceneKit& kit, GameManager& gm);
  static void buildFlowButtons(SceneKit& kit, GameManager& gm);
};

}  // namespace fb
