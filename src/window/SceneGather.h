#pragma once

#include "window/CameraRig.h"
#include "window/DrawList.h"

namespace fb {

class Collider;
struct HeightGrid;
class GameObject;
class Look;
class World;

/// Reads the scene for the renderer, never changing it: every active object's look, or its
/// colliders when it has no look (solids grey, trigger volumes a see-through white), and the
/// scene's atmosphere. A height field is drawn as a slab over its extent, its top at its
/// highest point (the game's ground is flat); mesh colliders are not drawn (the game has none).
class SceneGather {
 public:
  /// Fills `out` for a frame at game time `time` seen from `shot`.
  static void gather(const World& world, const CameraShot& shot, double time, DrawList& out);

 private:
  static void collider(const GameObject& o, const Collider& c, const glm::vec4& color,
                       DrawList& out);
  static void heightField(const HeightGrid& grid, const glm::mat4& at, const glm::vec3& centre,
                          const glm::vec3& scale, const glm::vec4& color, DrawList& out);
  static void look(const GameObject& o, const Look& look, const CameraShot& shot, double time,
                   DrawList& out);
  static void burst(const glm::vec3& centre, const Look& look, double time, DrawList& out);
};

}  // namespace fb
