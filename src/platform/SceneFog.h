#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace fb {

/// The scene's distance fog, for the window's renderer to read: nothing is fogged nearer than
/// `start` metres from the eye, everything is `colour` from `end` on.
class SceneFog : public Behaviour<SceneFog> {
 public:
  static ClassInfo describe() { return ClassInfo("SceneFog"); }
  /// Linear red, green, blue, each 0 to 1.
  glm::vec3 colour{1.0f};
  float start = 50.0f;
  float end = 300.0f;
};

}  // namespace fb
