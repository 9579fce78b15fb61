#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Service.h"
#include "physics/Collider.h"
#include "physics/Collision.h"

namespace fb {

/// Trigger entries and collision starts raised during the physics step, delivered after it to
/// the components of the object that carries the rigid body. Headless runs and tests raise them
/// by hand; the physics world raises them as they happen.
class ContactQueue : public Service {
 public:
  ContactQueue();
  void raiseTrigger(GameObject& body, Collider& volume);
  /// An entry physics could not make (the volume is inactive or disabled): scripts and tests
  /// use it to reach a place out of turn.
  void forceTrigger(GameObject& body, Collider& volume);
  void raiseCollision(GameObject& body, Collision collision);
  /// Delivers everything raised so far, in order.
  void deliver();
  void afterFixedSteps() override { deliver(); }
  std::size_t pending() const { return triggers_.size() + collisions_.size(); }

 private:
  struct TriggerEvent {
    Ref<GameObject> body;
    Ref<Collider> volume;
    bool forced;
  };
  struct CollisionEvent {
    Ref<GameObject> body;
    Collision collision;
  };
  struct Order {
    bool trigger;
    std::size_t index;
  };
  std::vector<TriggerEvent> triggers_;
  std::vector<CollisionEvent> collisions_;
  std::vector<Order> order_;
};

}  // namespace fb
