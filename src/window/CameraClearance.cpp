#include "window/CameraClearance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "physics/PhysicsWorld.h"

namespace fb {

namespace {
// How fast the camera backs out to its place once nothing is in the way, per second.
constexpr float kLetOutRate = 3.0f;
// Nearer than this to the pivot the camera would be inside the bus's roof.
constexpr float kNearest = 1.0f;
// How far under the camera the ground is looked for.
constexpr float kGroundProbe = 10.0f;
}  // namespace

glm::vec3 CameraClearance::clear(PhysicsWorld& physics, const GameObject* vehicle,
                                 const glm::vec3& pivot, const glm::vec3& eye, float dt, bool cut) {
  glm::vec3 along = eye - pivot;
  float wanted = glm::length(along);
  if (wanted < 1e-4f) return aboveGround(physics, vehicle, eye);
  std::optional<RayHit> hit = physics.raycast(pivot, eye + along / wanted * kMargin, vehicle);
  float free = hit ? std::max(kNearest, hit->distance - kMargin) : wanted;
  free = std::min(free, wanted);
  if (cut || free < reach_) {
    reach_ = free;
  } else {
    reach_ += (free - reach_) * (1.0f - std::exp(-kLetOutRate * dt));
  }
  return aboveGround(physics, vehicle, pivot + along * (std::min(reach_, wanted) / wanted));
}

glm::vec3 CameraClearance::aboveGround(PhysicsWorld& physics, const GameObject* vehicle,
                                       glm::vec3 eye) const {
  glm::vec3 down(0.0f, -kGroundProbe, 0.0f);
  std::optional<RayHit> below = physics.raycast(eye, eye + down, vehicle);
  if (below && below->distance < kAboveGround) eye.y = below->point.y + kAboveGround;
  return eye;
}

}  // namespace fb
