#pragma once

#include "scenes/SceneKit.h"

namespace fb {

class GameManager;

/// Builds a driving scene's UI (the thirteen gameplay panels, the HUD with the door and pause
/// buttons, the on-screen driving controls, pop-ups and effects) and hands every piece to the
/// level controller's fields.
class GameplayCanvas {
 public:
  static void build(SceneKit& kit, GameManager& gm);

 private:
  static void buildHud(SceneKit& kit, GameManager& gm, GameObject& canvas);
  static void buildControls(SceneKit& kit, GameManager& gm, GameObject& hud);
  static void buildPopUps(SceneKit& kit, GameManager& gm, GameObject& hud);
  static void buildVehicleOffer(SceneKit& kit, GameManager& gm, GameObject& canvas);
  static void buildEffects(SceneKit& kit, GameManager& gm);
};

}  // namespace fb
