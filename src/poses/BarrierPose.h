#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// Poses a toll barrier's model every frame: its arm (`Barrier`) turned as the toll's hinge is,
/// down across the lane until the toll is paid, then up, and down again after.
class BarrierPose : public Behaviour<BarrierPose> {
 public:
  static ClassInfo describe() { return ClassInfo("BarrierPose"); }

  /// The hinge the toll swings its arm's solid on.
  Ref<GameObject> hinge;

  void onFrame() override;
};

}  // namespace fb
