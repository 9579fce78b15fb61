#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/World.h"

namespace fb {

/// The sky, its light and the haze of a scene, as the window draws it: fog thickens with
/// distance at `fogDensity` per metre (exponential squared). The defaults are a clear day's.
class Atmosphere : public Behaviour<Atmosphere> {
 public:
  static ClassInfo describe() { return ClassInfo("Atmosphere").listed(); }
  glm::vec3 sky{0.55f, 0.72f, 0.9f};
  float fogDensity = 0.004f;
  /// Towards the light that casts the shadows: the sun by day, the moon by night.
  glm::vec3 toSun = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
  /// Linear RGB of that light on a face turned full to it.
  glm::vec3 sunLight{0.65f, 0.6175f, 0.559f};
  /// Linear RGB of the light bounced up from the ground onto faces turned down.
  glm::vec3 groundLight{0.36f, 0.34f, 0.3f};
  /// 0 by day, 1 in the dark: lamps, lit windows and headlights shine by it.
  float night = 0.0f;

  /// How dark the sky the window draws is: of several atmospheres, the one enabled last's.
  static float nightIn(const World& world) {
    float night = 0.0f;
    world.eachListed<Atmosphere>([&night](const Atmosphere& air) { night = air.night; });
    return night;
  }
};

}  // namespace fb
