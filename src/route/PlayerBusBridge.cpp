/*
 * Publishes the bus component when it is created, so that Instance() can hand it out as a plain
 * pointer; the other hooks and entry points have empty bodies.
 */
#include "route/PlayerBusBridge.h"

#include "platform/Published.h"

namespace fb {

ClassInfo PlayerBusBridge::describe() { return ClassInfo("PlayerBusBridge"); }
PlayerBusBridge* PlayerBusBridge::Instance() { return published<PlayerBusBridge>().get(); }
void PlayerBusBridge::onCreate() { published<PlayerBusBridge>().publish(this); }
void PlayerBusBridge::onFirstFrame() {}
void PlayerBusBridge::onTriggerEnter(Collider&) {}
void PlayerBusBridge::onCollisionStart(const Collision&) {}
void PlayerBusBridge::EnablePhysics() {}
void PlayerBusBridge::ServiceStart() {}
void PlayerBusBridge::ReapiringStart() {}

}  // namespace fb
