#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

class DrivingHud;
class GameManager;
class LevelManager;
struct DrivingSceneSpec;

/// Tells the driving HUD (`look/DrivingHud`) what the game is doing, every frame: the live
/// bus's place, heading and speed, the route's target (the stop whose target is shown, as the
/// level moves it from leg to leg) and whether anything is open over the HUD. The stops' names,
/// the level's route and the scene's roads are set once, when the scene is built.
class HudFeed : public Behaviour<HudFeed> {
 public:
  static ClassInfo describe() { return ClassInfo("HudFeed"); }

  /// Adds the HUD's state and its feed to a driving scene built with its level table and its
  /// gameplay UI.
  static void build(GameObject& host, const DrivingSceneSpec& scene, const LevelManager& table,
                    GameManager& game);

  struct Stop {
    Ref<GameObject> target;
    std::string name;
    /// What the player is told of it: "Next stop", "Terminal", "Park in".
    std::string label;
  };
  std::vector<Stop> stops;
  Ref<GameManager> game;
  Ref<DrivingHud> hud;
  /// The loading screen's panel: while it shows, so does nothing of the HUD.
  Ref<GameObject> loading;

  void onFrame() override;

 private:
  bool covered() const;
  void aimAtTarget(DrivingHud& hud) const;
};

}  // namespace fb
