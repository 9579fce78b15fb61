#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Light a lamp throws on what is round it while the scene's Atmosphere says it is dark: a
/// pool round `offset` (a street lamp's head), or a beam along the object's +z from there (a
/// bus's headlights), fading out `reach` metres away.
class LampLight : public Behaviour<LampLight> {
 public:
  static ClassInfo describe() { return ClassInfo("LampLight").listed(); }

  /// Where the light comes from, in the object's axes.
  glm::vec3 offset{0.0f};
  /// Linear RGB of the light at full dark, on a face near the lamp.
  glm::vec3 color{2.2f, 1.75f, 1.2f};
  float reach = 12.0f;
  bool beam = false;
};

}  // namespace fb
