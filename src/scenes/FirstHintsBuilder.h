#pragma once

#include <cstddef>

namespace fb {

class GameManager;
class SceneKit;
struct PlayerTexts;

/// Puts the player's texts on a driving scene: the first level's hints (`play/FirstHints` on
/// the HUD's "HintPanel", a card under the level's goal) and the level start's line on how to
/// drive ("HowToDrive").
class FirstHintsBuilder {
 public:
  /// The level start's lines on the keys ("HowToDrive1"...), which the window fills with the
  /// player's own keys; a line the texts do not give is left empty.
  static constexpr const char* kHowToDrive = "HowToDrive";
  static constexpr std::size_t kHowToDriveLines = 3;
  /// The hint card's text, which names keys the same way.
  static constexpr const char* kHintText = "HintText";

  static void build(SceneKit& kit, GameManager& gm, const PlayerTexts& texts);
};

}  // namespace fb
