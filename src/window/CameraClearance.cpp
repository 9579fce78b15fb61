#include "window/CameraClearance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace fb {

namespace {
// How fast the camera backs out to its place once nothing is in the way, per second.
constexpr float kLetOutRate = 3.0f;
// Nearer than this to the pivot the camera would be inside the bus's roof.
constexpr float kNearest = 1.0f;
// How far under the camera the ground is looked for.
constexpr float kGroundProbe = 10.0f;
// Narrower than this across, a solid hides the bus for a moment only (a post, a sign, someone
// walking by): the camera looks past it rather than jumping in front of it and back.
constexpr float kThin = 0.8f;
// The most thin things one ray looks past.
constexpr int kLookPast = 4;

bool thin(const Collider& c) {
  glm::vec3 scale = c.gameObject().transform().lossyScale();
  switch (c.shape) {
    case ShapeKind::Box:
      return std::max(c.size.x * scale.x, c.size.z * scale.z) < kThin;
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
      return 2.0f * c.radius * std::max(scale.x, scale.z) < kThin;
    default:
      return false;
  }
}
}  // namespace

glm::vec3 CameraClearance::clear(PhysicsWorld& physics, const GameObject* vehicle,
                                 const glm::vec3& pivot, const glm::vec3& eye, float dt, bool cut) {
  glm::vec3 along = eye - pivot;
  float wanted = glm::length(along);
  if (wanted < 1e-4f) return aboveGround(physics, vehicle, eye);
  std::optional<RayHit> hit = firstWide(physics, vehicle, pivot, eye + along / wanted * kMargin);
  float free = hit ? std::max(kNearest, hit->distance - kMargin) : wanted;
  free = std::min(free, wanted);
  if (cut || free < reach_) {
    reach_ = free;
  } else {
    reach_ += (free - reach_) * (1.0f - std::exp(-kLetOutRate * dt));
  }
  return aboveGround(physics, vehicle, pivot + along * (std::min(reach_, wanted) / wanted));
}

// The distance is from `from`, whatever thin things the ray went past.
std::optional<RayHit> CameraClearance::firstWide(PhysicsWorld& physics, const GameObject* vehicle,
                                                 const glm::vec3& from, const glm::vec3& to) {
  glm::vec3 start = from;
  glm::vec3 along = glm::normalize(to - from);
  for (int i = 0; i < kLookPast; ++i) {
    std::optional<RayHit> hit = physics.raycast(start, to, vehicle);
    if (!hit || !hit->collider || !thin(*hit->collider)) {
      if (hit) hit->distance = glm::distance(from, hit->point);
      return hit;
    }
    start = hit->point + along * 0.05f;
    if (glm::dot(to - start, along) <= 0.0f) return std::nullopt;
  }
  return std::nullopt;
}

glm::vec3 CameraClearance::aboveGround(PhysicsWorld& physics, const GameObject* vehicle,
                                       glm::vec3 eye) const {
  glm::vec3 down(0.0f, -kGroundProbe, 0.0f);
  std::optional<RayHit> below = physics.raycast(eye, eye + down, vehicle);
  if (below && below->distance < kAboveGround) eye.y = below->point.y + kAboveGround;
  return eye;
}

}  // namespace fb
