#pragma once

namespace fb {

class GameManager;
class SceneKit;
struct PlayerTexts;

/// Puts the player's texts on a driving scene: the first level's hints (`play/FirstHints` on
/// the HUD's "HintPanel", a card under the level's goal) and the level start's line on how to
/// drive ("HowToDrive").
class FirstHintsBuilder {
 public:
  /// The level start's line on the keys, which the window fills with the player's own.
  static constexpr const char* kHowToDrive = "HowToDrive";

  static void build(SceneKit& kit, GameManager& gm, const PlayerTexts& texts);
};

}  // namespace fb
