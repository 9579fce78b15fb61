/*
 * Answers Bullet's wheel rays from the physics world. begin() rewinds a cursor and every castRay()
 * fills the next slot, so ground(i) belongs to wheel i purely by call order.
 */
#include "vehicle/VehicleRaycaster.h"

#include <glm/glm.hpp>

#include "physics/PhysicsWorld.h"

namespace fb {

namespace {
glm::vec3 gl(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
}  // namespace

VehicleRaycaster::VehicleRaycaster(PhysicsWorld& physics, const GameObject& vehicle,
                                   std::size_t wheels)
    : physics_(physics), vehicle_(vehicle), hits_(wheels, nullptr) {}

void VehicleRaycaster::begin() {
  next_ = 0;
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  const glm::vec3 start = gl(from);
  const glm::vec3 end = gl(to);
  std::optional<RayHit> hit = physics_.raycast(start, end, &vehicle_);
  // Written on a miss too, so a wheel that leaves the ground drops its old collider.
  if (next_ < hits_.size()) hits_[next_++] = hit ? hit->collider : nullptr;
  if (!hit) return nullptr;
  const float length = glm::distance(start, end);
  result.m_hitPointInWorld = btVector3(hit->point.x, hit->point.y, hit->point.z);
  // A zero normal goes through unchanged, as normalising it would divide by zero.
  const glm::vec3 up = glm::length(hit->normal) > 0.0f ? glm::normalize(hit->normal) : hit->normal;
  result.m_hitNormalInWorld = btVector3(up.x, up.y, up.z);
  // A hit 0.3 along a ray 1.2 long gives 0.25.
  result.m_distFraction = length > 0.0f ? hit->distance / length : 0.0f;
  return &fixed_;
}

}  // namespace fb
