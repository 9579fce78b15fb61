/*
 * Measures a knock as the change in the body's velocity from the fixed step's start to the
 * contact's, and keeps the largest until take() reads and clears it.
 */
#include "scenes/SoundRigContacts.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "physics/Collision.h"
#include "physics/RigidBody.h"

namespace fb {

float SoundRigContacts::take() {
  const float knock = strongest_;
  strongest_ = 0.0f;
  return knock;
}

// Before the step: the velocity the knock is measured against.
void SoundRigContacts::onFixedStep() {
  if (const RigidBody* body = gameObject().getComponent<RigidBody>()) before_ = body->velocity;
}

void SoundRigContacts::onCollisionStart(const Collision& /*collision*/) {
  const RigidBody* body = gameObject().getComponent<RigidBody>();
  // A kinematic body, or none, records no knock, however hard the contact.
  if (!body || body->isKinematic) return;
  strongest_ = std::max(strongest_, glm::length(body->velocity - before_));
}

}  // namespace fb
