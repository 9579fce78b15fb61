#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// The sky and the haze of a scene, as the window draws it: fog thickens with distance at
/// `fogDensity` per metre (exponential squared).
class Atmosphere : public Behaviour<Atmosphere> {
 public:
  static ClassInfo describe() { return ClassInfo("Atmosphere").listed(); }
  glm::vec3 sky{0.55f, 0.72f, 0.9f};
  float fogDensity = 0.004f;
};

}  // namespace fb
