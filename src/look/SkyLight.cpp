#include "look/SkyLight.h"

#include <cmath>

#include "look/Atmosphere.h"

namespace fb {

namespace {
constexpr float kPi = 3.14159265f;
// The sun's path leans this far south of overhead: at noon it stands 53 degrees high.
constexpr float kTilt = 0.64f;
constexpr glm::vec3 kNightSky{0.05f, 0.07f, 0.14f};
constexpr glm::vec3 kTwilight{0.85f, 0.42f, 0.3f};
constexpr glm::vec3 kDaySun{0.65f, 0.6175f, 0.559f};
constexpr glm::vec3 kLowSun{0.7f, 0.45f, 0.3f};
constexpr glm::vec3 kMoon{0.17f, 0.19f, 0.28f};
constexpr glm::vec3 kDayGround{0.36f, 0.34f, 0.3f};
constexpr glm::vec3 kNightGround{0.04f, 0.04f, 0.06f};

float smooth(float from, float to, float x) {
  float t = glm::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

glm::vec3 SkyLight::sunAt(float hour) {
  const float a = 2.0f * kPi * (hour - 6.0f) / 24.0f;
  const glm::vec3 east{1.0f, 0.0f, 0.0f};
  const glm::vec3 high{0.0f, std::cos(kTilt), -std::sin(kTilt)};
  return glm::normalize(std::cos(a) * east + std::sin(a) * high);
}

// Daylight fades from a sun 0.3 high to 0.2 below the horizon, the lamps come on as it sets,
// the glow of twilight is strongest then, and the moon (opposite the sun) takes over the
// shadows at night.
void SkyLight::light(Atmosphere& air, float hour, const glm::vec3& daySky) {
  const glm::vec3 sun = sunAt(hour);
  const float day = smooth(-0.2f, 0.3f, sun.y);
  const float twilight = glm::clamp(1.0f - std::abs(sun.y + 0.05f) / 0.25f, 0.0f, 1.0f);
  air.sky = glm::mix(glm::mix(kNightSky, daySky, day), kTwilight, 0.45f * twilight * day);
  air.night = 1.0f - smooth(-0.1f, 0.1f, sun.y);
  air.groundLight = glm::mix(kNightGround, kDayGround, day);
  if (sun.y > 0.0f) {
    air.toSun = sun;
    air.sunLight =
        glm::mix(kLowSun, kDaySun, smooth(0.0f, 0.4f, sun.y)) * smooth(0.0f, 0.1f, sun.y);
  } else {
    air.toSun = glm::normalize(glm::vec3(-sun.x, -sun.y, -sun.z));
    air.sunLight = kMoon * smooth(0.0f, 0.15f, -sun.y);
  }
}

}  // namespace fb
