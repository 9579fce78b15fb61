#include "window/SunShadow.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace fb {

namespace {
constexpr float kNear = 0.3f;
// How far towards the sun a caster may stand outside the fitted ball and still cast into it.
constexpr float kCasterReach = 150.0f;
}  // namespace

glm::vec3 SunShadow::toSun() {
  return glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
}

glm::mat4 SunShadow::fit(const CameraShot& shot, float aspect, float distance, int size,
                         const glm::vec3& light) {
  // A ball round the view's slice from the near plane to `distance`: its size depends on the
  // view's shape alone, never on where it looks.
  const glm::vec3 forward = glm::normalize(shot.target - shot.eye);
  const float tanHalf = std::tan(glm::radians(shot.fieldOfView) * 0.5f);
  const float middle = 0.5f * (kNear + distance);
  const float side = distance * tanHalf;
  const float radius = std::ceil(std::sqrt((distance - middle) * (distance - middle) +
                                           side * side * (1.0f + aspect * aspect)));
  const glm::vec3 centre = shot.eye + forward * middle;
  const glm::mat4 turn = glm::lookAtLH(glm::vec3(0.0f), -light, glm::vec3(0, 1, 0));
  glm::vec3 c = glm::vec3(turn * glm::vec4(centre, 1.0f));
  const float texel = 2.0f * radius / static_cast<float>(size > 0 ? size : 1);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  return glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                         c.z - radius - kCasterReach, c.z + radius) *
         turn;
}

}  // namespace fb
