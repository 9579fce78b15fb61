#include "physics/RigidBody.h"

#include "engine/Engine.h"
#include "physics/PhysicsWorld.h"

namespace fb {

// The object's colliders form a body only while it is enabled; without it they stand still.
void RigidBody::onEnable() {
  if (Engine::exists()) Engine::current().service<PhysicsWorld>().changed(gameObject());
}

void RigidBody::onDisable() {
  if (Engine::exists()) Engine::current().service<PhysicsWorld>().changed(gameObject());
}

}  // namespace fb
