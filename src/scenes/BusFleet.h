#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace fb {

class BusCatalog;

/// Builds one inactive bus per garage bus, in garage order; the level start activates the
/// chosen one. Each carries the bus component with its cabin (BusCabin) and shares the scene's
/// one explosion effect. `grip` scales every tyre's friction: the scene's roads, below 1 on snow.
class BusFleet {
 public:
  static std::vector<Ref<GameObject>> build(SceneKit& kit, const BusCatalog& catalog,
                                            GameObject& explosion, float grip = 1.0f);
};

}  // namespace fb
