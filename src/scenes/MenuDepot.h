#pragma once

namespace fb {

class GameObject;
class SceneKit;
class Turntable;

/// The small bus depot behind the main menu: ground, a road piece along its front, a shelter,
/// street lamps and trees round an apron where the garage's turntable (`showroom`, which holds
/// the buses) stands, and the menu's camera orbiting it slowly. The garage's own camera, closer,
/// takes over while its panel shows (`garagePanel`); the turntable turns only then.
class MenuDepot {
 public:
  /// The turntable under the buses, for the garage's buttons to present the next bus with.
  static Turntable& build(SceneKit& kit, GameObject& showroom, GameObject& garagePanel);
};

}  // namespace fb
