#include "physics/ContactQueue.h"

namespace fb {

namespace {
bool raisesEvents(const Collider& c) {
  return c.isActiveAndEnabled();
}

// Delivered to every created component of the body, enabled or not, as physics engines do, so
// that a disabled behaviour can switch itself on in response.
template <class Fn>
void eachComponent(GameObject& body, Fn&& fn) {
  const auto& components = body.components();
  for (std::size_t i = 0; i < components.size(); ++i) fn(*components[i]);
}
}  // namespace

// A busy frame raises a handful of events; room for them is made once, not during play.
ContactQueue::ContactQueue() {
  triggers_.reserve(32);
  collisions_.reserve(32);
  order_.reserve(64);
}

void ContactQueue::raiseTrigger(GameObject& body, Collider& volume) {
  if (!raisesEvents(volume)) return;
  order_.push_back(Order{true, triggers_.size()});
  triggers_.push_back(TriggerEvent{Ref<GameObject>(&body), Ref<Collider>(&volume), false});
}

void ContactQueue::forceTrigger(GameObject& body, Collider& volume) {
  order_.push_back(Order{true, triggers_.size()});
  triggers_.push_back(TriggerEvent{Ref<GameObject>(&body), Ref<Collider>(&volume), true});
}

void ContactQueue::raiseCollision(GameObject& body, Collision collision) {
  order_.push_back(Order{false, collisions_.size()});
  collisions_.push_back(CollisionEvent{Ref<GameObject>(&body), std::move(collision)});
}

void ContactQueue::deliver() {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Order o = order_[i];
    if (o.trigger) {
      TriggerEvent e = triggers_[o.index];
      GameObject* body = e.body.get();
      Collider* volume = e.volume.get();
      if (!body || !volume || !body->activeInHierarchy()) continue;
      if (!e.forced && !raisesEvents(*volume)) continue;
      eachComponent(*body, [volume](Component& c) { c.onTriggerEnter(*volume); });
    } else {
      CollisionEvent e = collisions_[o.index];
      GameObject* body = e.body.get();
      if (!body || !body->activeInHierarchy()) continue;
      eachComponent(*body, [&e](Component& c) { c.onCollisionStart(e.collision); });
    }
  }
  order_.clear();
  triggers_.clear();
  collisions_.clear();
}

}  // namespace fb
