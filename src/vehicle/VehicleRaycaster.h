#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <cstddef>
#include <vector>

namespace fb {

class Collider;
class GameObject;
class PhysicsWorld;

/// The wheels' look at the ground: each wheel's ray goes through `PhysicsWorld::raycast`, so it
/// passes through trigger volumes and the vehicle's own body, and the collider it meets is kept
/// per wheel for the ground check. Bullet casts one ray per wheel, in wheel order, each update.
class VehicleRaycaster final : public btVehicleRaycaster {
 public:
  VehicleRaycaster(PhysicsWorld& physics, const GameObject& vehicle, std::size_t wheels);

  /// Call before each vehicle update: the next ray is the first wheel's.
  void begin();
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;
  /// What wheel `i`'s ray met at the last update, if anything solid.
  Collider* ground(std::size_t i) const { return i < hits_.size() ? hits_[i] : nullptr; }

 private:
  PhysicsWorld& physics_;
  const GameObject& vehicle_;
  std::vector<Collider*> hits_;
  std::size_t next_ = 0;
  // What a hit reports to Bullet: it treats the ground as fixed whatever it is.
  btRigidBody fixed_{0.0f, nullptr, nullptr};
};

}  // namespace fb
