#pragma once

#include <glm/glm.hpp>
#include <string>

#include "content/WorldSpec.h"
#include "look/Emitter.h"
#include "scenes/SceneKit.h"

namespace fb {

/// Gives the game's moments their particles (`Emitter`s the window plays): the crash's and the
/// land mine's explosions, the pick-ups' bursts over the view, the wash's spray and foam, the
/// repair shop's sparks and smoke, the buses' exhaust and the snow of a snowy world. Each effect
/// object is shown and hidden by the game as before; showing it fires its burst.
class EffectsBuilder {
 public:
  /// Fire and smoke, `across` metres wide at its widest.
  static void explosion(GameObject& o, float across);
  /// Sparks of `color` over the view.
  static void pickUp(GameObject& o, const glm::vec4& color);
  /// A pick-up burst made many-coloured and fuller, for a job well done.
  static void confetti(GameObject& o);
  /// Jets from the wash's uprights and its top bar onto the bus, the object standing 1.5 m up
  /// in the portal's middle.
  static void washSpray(SceneKit& kit, GameObject& o);
  /// Foam sliding down the bus from its roof, the object 3 m up.
  static void washFoam(SceneKit& kit, GameObject& o);
  /// Welding sparks at either side of the bus, the object 1 m up in the shop's middle.
  static void repairSparks(SceneKit& kit, GameObject& o);
  /// The workshop's haze over the bus.
  static void repairSmoke(SceneKit& kit, GameObject& o);
  /// A pipe low at the back left of a bus of `size` (width, height, length), blowing more as
  /// the throttle opens.
  static void exhaust(SceneKit& kit, GameObject& bus, const glm::vec3& size);
  /// Snow round the camera in the Snow scene; nothing in the others.
  static void weather(SceneKit& kit, WorldStyle style);
};

}  // namespace fb
