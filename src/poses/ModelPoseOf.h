#pragma once

#include "engine/GameObject.h"
#include "look/ModelPose.h"

namespace fb {

/// The object's model pose, added the first time a pose behaviour sets it.
inline ModelPose& modelPoseOf(GameObject& o) {
  ModelPose* pose = o.getComponent<ModelPose>();
  return pose ? *pose : o.addComponent<ModelPose>();
}

}  // namespace fb
