#pragma once

#include <glm/glm.hpp>

#include "window/CameraRig.h"
#include "window/DrawList.h"

namespace fb {

class World;

/// Reads the scene for the renderer, never changing it: every enabled look on an active object
/// (its model, else its shape, else its colliders in its colour), every enabled mesh look and
/// sign, the scene's atmosphere and, while it is dark, every enabled lamp's light. An object with
/// no look is not drawn, but on the designers' debug view (`colliders`). It walks the World's lists
/// of enabled looks, mesh looks, signs, colliders and atmospheres (their classes are `listed()`),
/// never the whole tree: looks first, then colliders, then mesh looks, then signs, each in the
/// order they were enabled; of several atmospheres the one enabled last gives the sky.
class SceneGather {
 public:
  /// The colours of the debug view's colliders: solids grey, trigger volumes white.
  static constexpr glm::vec4 kSolid{0.6f, 0.6f, 0.6f, 0.25f};
  static constexpr glm::vec4 kVolume{1.0f, 1.0f, 1.0f, 0.3f};

  /// Fills `out` for a frame at game time `time` seen from `shot`.
  static void gather(const World& world, const CameraShot& shot, double time, DrawList& out);
  /// Fills `out` with every enabled collider on an active object, see-through: the debug view.
  static void colliders(const World& world, DrawList& out);

 private:
  static void lamps(const World& world, DrawList& out);
};

}  // namespace fb
