#pragma once

#include <glm/glm.hpp>

namespace fb {

class Atmosphere;

/// The sky at an hour of a day: the sun's course from sunrise at 6 in the east (+x) through the
/// south (-z) to sunset at 18 in the west, the moon across the night opposite it, and the
/// light they and the sky give. The day's colours are what the scene's sky is by day.
class SkyLight {
 public:
  /// The hours the named times of day are played at.
  static constexpr float kMorning = 8.0f;
  static constexpr float kDay = 13.0f;
  static constexpr float kDusk = 17.9f;
  static constexpr float kNight = 23.0f;

  /// Towards the sun at `hour` (0 to 24, wrapping): below the horizon at night.
  static glm::vec3 sunAt(float hour);
  /// Sets the light of `air` for `hour`, its sky a mix of `daySky` and the night's.
  static void light(Atmosphere& air, float hour, const glm::vec3& daySky);
};

}  // namespace fb
