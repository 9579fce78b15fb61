#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace fb {

class GameObject;
class PhysicsWorld;
struct RayHit;

/// Keeps a chase camera out of solids: a ray from the vehicle to where the camera wants to be
/// pulls it in front of the first solid the ray meets (a building, a wall, a hill), at once,
/// and lets it back out smoothly once the way is clear (a post, a sign or a passer-by,
/// narrower than 80 cm, is looked past); a ray down keeps it a little above what
/// stands under it.
class CameraClearance {
 public:
  /// How far in front of what it hits the camera stays: the near plane's corners clear it.
  static constexpr float kMargin = 0.5f;
  /// How high above the ground or a roof under it the camera stays.
  static constexpr float kAboveGround = 1.0f;

  /// Where the camera goes this frame, wanting `eye` and seeing `pivot` on `vehicle` (whose
  /// own body the rays pass through); `cut` forgets what the frames before found.
  glm::vec3 clear(PhysicsWorld& physics, const GameObject* vehicle, const glm::vec3& pivot,
                  const glm::vec3& eye, float dt, bool cut);

 private:
  static std::optional<RayHit> firstWide(PhysicsWorld& physics, const GameObject* vehicle,
                                         const glm::vec3& from, const glm::vec3& to);
  glm::vec3 aboveGround(PhysicsWorld& physics, const GameObject* vehicle, glm::vec3 eye) const;

  // How far from the pivot the camera may be, let out gradually after a hit.
  float reach_ = 0.0f;
};

}  // namespace fb
