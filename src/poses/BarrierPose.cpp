/*
 * Copies the hinge's local rotation to the model's arm, if a hinge exists.
 */
#include "poses/BarrierPose.h"

#include "poses/ModelPoseOf.h"

namespace fb {

void BarrierPose::onFrame() {
  const GameObject* at = hinge.get();
  if (!at) return;
  modelPoseOf(gameObject()).turn("Barrier", at->transform().localRotation());
}

}  // namespace fb
