#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/Service.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace fb {

class Collider;
class ContactQueue;
class GameObject;
class RigidBody;

/// Where a ray met a solid collider.
struct RayHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

/// The player's handle on a body inside the physics: `serial` changes whenever the body is made
/// anew (its colliders changed, or it was switched off and on), so whoever keeps something of
/// its own on top of it (a vehicle) knows to make that anew too.
struct BodyLink {
  btRigidBody* body = nullptr;
  std::uint64_t serial = 0;
};

/// Rigid-body physics on Bullet. Every enabled collider on an active object takes part: those on
/// an object with a `RigidBody` form that body (dynamic, or kinematic while `isKinematic`),
/// the others stand still where their object is; a trigger collider only notices what enters it.
/// One `step` is one fixed physics step: the bodies take what the game changed (fields and
/// transforms), physics moves them, the transforms and velocities of the dynamic ones are
/// written back, and the events are raised on the contact queue:
/// - a trigger entry, once for each body (dynamic or kinematic) that starts overlapping a
///   trigger volume (an enclosing one: that comes to lie inside it, `Collider::enclosing`), to
///   the object carrying the body;
/// - a collision start, when two solid colliders start touching and one of them is a dynamic
///   body, to both objects (each hears the other and the contact points). A touch lasts until
///   they have been apart for a few steps, so a body resting against a wall starts one
///   collision, not one each time its contact flickers.
/// Layers decide who meets whom: by default every layer meets every layer. The same inputs
/// from the same start give the same run.
class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(ContactQueue& contacts);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static constexpr int kLayers = 32;
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  void setGravity(const glm::vec3& gravity);

  /// Colliders and rigid bodies call this when they are enabled or disabled: the object's body
  /// is made anew (or taken away) before the next step or look-up.
  void changed(GameObject& object);
  /// Advances physics by `dt` seconds (one fixed step).
  void step(double dt);
  void fixedStep(double seconds) override { step(seconds); }

  /// The nearest solid collider on the segment from `from` to `to`, skipping trigger volumes
  /// and the body of `ignore`.
  std::optional<RayHit> raycast(const glm::vec3& from, const glm::vec3& to,
                                const GameObject* ignore = nullptr);

  /// The body made of `body`'s object, after any pending change; none while it takes no part.
  BodyLink link(const RigidBody& body);
  btDiscreteDynamicsWorld& dynamics();

  /// Objects taking part (bodies and standing colliders), for measurements.
  std::size_t objectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
