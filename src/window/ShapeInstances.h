#pragma once

#include <glm/glm.hpp>

#include "window/CameraRig.h"
#include "window/DrawList.h"

namespace fb {

class Collider;
struct HeightGrid;
class GameObject;
class Look;

/// The mesh copies one look or one collider is drawn as, placed by its object's transform. A
/// height field is drawn as a slab over its extent, its top at its highest point (the game's
/// ground is flat); mesh colliders are not drawn (the game has none).
class ShapeInstances {
 public:
  /// A look of any shape but `Colliders` (whose object's colliders are drawn in its colour).
  static void look(const GameObject& o, const Look& look, const CameraShot& shot, double time,
                   DrawList& out);
  static void collider(const GameObject& o, const Collider& c, const glm::vec4& color,
                       DrawList& out);

 private:
  static void heightField(const HeightGrid& grid, const glm::mat4& at, const glm::vec3& centre,
                          const glm::vec3& scale, const glm::vec4& color, DrawList& out);
  static void burst(const glm::vec3& centre, const Look& look, double time, DrawList& out);
};

}  // namespace fb
