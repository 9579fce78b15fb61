#pragma once

#include <glm/glm.hpp>

#include "window/CameraRig.h"
#include "window/DrawList.h"

namespace fb {

class World;

/// Reads the scene for the renderer, never changing it: every enabled look on an active object,
/// or an active object's colliders when it has no look (solids grey, trigger volumes a
/// see-through white), and the scene's atmosphere. It walks the World's lists of enabled looks,
/// colliders and atmospheres (their classes are `listed()`), never the whole tree: looks first,
/// then colliders, each in the order they were enabled; of several atmospheres the one enabled
/// last gives the sky.
class SceneGather {
 public:
  /// The colours of the colliders of an object without a look.
  static constexpr glm::vec4 kSolid{0.6f, 0.6f, 0.6f, 1.0f};
  static constexpr glm::vec4 kVolume{1.0f, 1.0f, 1.0f, 0.3f};

  /// Fills `out` for a frame at game time `time` seen from `shot`.
  static void gather(const World& world, const CameraShot& shot, double time, DrawList& out);
};

}  // namespace fb
