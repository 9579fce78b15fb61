/*
 * Advances one shared angle while spinning is allowed and writes it to the listed nodes every
 * frame, so halted nodes hold their last pose.
 */
#include "poses/SpinPose.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "poses/ModelPoseOf.h"

namespace fb {

void SpinPose::spinWhileActive(GameObject& o) {
  whileActive_ = &o;
  guarded_ = true;
}

bool SpinPose::spinning() const {
  // Kept apart from the reference, so a guard object that is gone stops the spin instead of
  // freeing it.
  if (!guarded_) return true;
  const GameObject* o = whileActive_.get();
  return o && o->activeInHierarchy();
}

void SpinPose::onFrame() {
  if (spinning()) {
    angle_ = std::fmod(angle_ + degreesPerSecond * Engine::current().clock().deltaTime(), 360.0f);
  }
  ModelPose& pose = modelPoseOf(gameObject());
  for (const Node& node : nodes) {
    pose.turn(node.name,
              glm::angleAxis(glm::radians(angle_ * node.direction), glm::vec3(0.0f, 1.0f, 0.0f)));
  }
}

}  // namespace fb
