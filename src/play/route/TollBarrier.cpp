#include "play/route/TollBarrier.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

namespace {
// Up, the arm stands almost upright over its hinge on the lane's right.
constexpr float kUpDegrees = 85.0f;
}  // namespace

ClassInfo TollBarrier::describe() {
  return ClassInfo("TollBarrier");
}

// The solid goes as soon as the barrier opens, so the bus is never held by an arm already on
// its way up; it comes back only once the arm is down across the lane. An arm at rest is left
// as it stands: moving it would move its collider in the physics every frame.
void TollBarrier::onFrame() {
  const bool opening = open();
  if (lift_ != (opening ? 1.0f : 0.0f)) {
    float step = Engine::current().clock().deltaTime() / std::max(swingTime, 1e-3f);
    lift_ = std::clamp(lift_ + (opening ? step : -step), 0.0f, 1.0f);
    pose();
  }
  const bool blocks = !opening && lift_ == 0.0f;
  Collider* solid = arm.get();
  if (solid && solid->enabled() != blocks) solid->setEnabled(blocks);
}

// Turned about the road's direction: the arm, which reaches left from the hinge, rises.
void TollBarrier::pose() {
  float angle = glm::radians(-kUpDegrees * lift_);
  transform().setLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace fb
