#pragma once

#include <glm/glm.hpp>

namespace fb {

/// The minimap's view of the ground: a circle of the screen round the bus, the bus's heading
/// pointing up, `metres` of ground from the centre to the edge.
class MapView {
 public:
  /// `bus` on the ground plane (x, z); `centre` and `radius` in window pixels.
  MapView(glm::vec2 bus, float headingDegrees, glm::vec2 centre, float radius, float metres);

  /// Where a point of the ground shows on the screen (outside the circle too).
  glm::vec2 toScreen(glm::vec2 ground) const;
  /// The part of the screen segment from `a` to `b` inside the circle, in `a` and `b`; false
  /// when none of it is.
  bool clip(glm::vec2& a, glm::vec2& b) const;
  /// Whether any of the ground's box from `low` to `high` can show.
  bool reaches(glm::vec2 low, glm::vec2 high) const;
  glm::vec2 centre() const { return centre_; }
  float radius() const { return radius_; }

 private:
  glm::vec2 bus_;
  float heading_;
  glm::vec2 centre_;
  float radius_;
  float metres_;
};

}  // namespace fb
