#pragma once

#include <glm/glm.hpp>

#include "window/CameraRig.h"

namespace fb {

/// The sun (high in the south-west on a plain day) or the moon, and the one shadow map it casts:
/// fitted round what the camera sees of its nearest metres, so its texels go where the player
/// looks.
class SunShadow {
 public:
  /// Towards a plain day's sun, in the world's axes: light comes from -x, -z and above.
  static glm::vec3 toSun();

  /// The sun's view and projection for a map of `size` texels a side covering what `shot`
  /// frames up to `distance` metres away (and whatever stands between it and the sun). Its
  /// square stays the same size however the camera turns, and moves a whole texel at a time, so
  /// shadow edges do not crawl as the camera moves.
  /// `light` is the way towards the sun or the moon.
  static glm::mat4 fit(const CameraShot& shot, float aspect, float distance, int size,
                       const glm::vec3& light = toSun());
};

}  // namespace fb
