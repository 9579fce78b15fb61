#include "physics/Collider.h"

#include "engine/Engine.h"
#include "physics/PhysicsWorld.h"

namespace fb {

// The physics makes the object's part anew before its next step: a collider switched off there
// meets nothing, and one switched on again starts afresh (what it overlaps is entered again).
void Collider::onEnable() {
  if (Engine::exists()) Engine::current().service<PhysicsWorld>().changed(gameObject());
}

void Collider::onDisable() {
  if (Engine::exists()) Engine::current().service<PhysicsWorld>().changed(gameObject());
}

}  // namespace fb
