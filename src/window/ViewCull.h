#pragma once

#include <array>
#include <glm/glm.hpp>

#include "window/DrawList.h"

namespace fb {

/// What of a frame's draw list the camera can see, in the order that costs a software
/// rasteriser least: copies wholly outside the view or lost in the fog are dropped, solids come
/// nearest first (the depth test then skips what they hide) and see-through ones farthest
/// first (so they blend as they stand).
class ViewCull {
 public:
  /// Sees what `viewProjection` frames from `eye`, up to `farthest` metres away.
  ViewCull(const glm::mat4& viewProjection, const glm::vec3& eye, float farthest);

  /// Metres beyond which fog of `density` leaves less than a 256th of an object's own colour:
  /// nothing there shows against the sky. No fog sees without end.
  static float fogEnd(float density);

  /// Whether a ball of `radius` round `centre` may show.
  bool sees(const glm::vec3& centre, float radius) const;
  /// Whether a copy of `mesh` may show.
  bool sees(MeshKind mesh, const DrawInstance& copy) const;

  /// Fills `out` with what shows of `in`, in drawing order; the sky and fog are copied.
  void cull(const DrawList& in, DrawList& out) const;

 private:
  std::array<glm::vec4, 6> planes_;
  glm::vec3 eye_;
  float farthest_;
};

}  // namespace fb
