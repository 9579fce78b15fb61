#pragma once

#include "scenes/SceneKit.h"

namespace fb {

struct StopSpec;

/// Shows the player where the route goes next, in the world: under a leg's target (shown only
/// while that leg is driven, as the route moves its target from stop to stop) a tall
/// see-through beacon beside the stop's bay on its kerb side, seen from streets away and out of
/// the parked bus's way, and the bay itself marked on the road, the size the bus must park
/// inside.
class RouteGuidance {
 public:
  static constexpr float kBeaconHeight = 40.0f;

  /// `target` stands on the stop's point, facing its way; `bay` is the stop's parking zone;
  /// `kerb` 1 when the kerb is on the stop's right, -1 on its left.
  static void build(SceneKit& kit, GameObject& target, GameObject& bay, const StopSpec& stop,
                    float kerb, const std::string& number);
};

}  // namespace fb
