#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// The convex hull of points on the ground, counter-clockwise seen from above (x right, z up),
/// without repeated or collinear corners; fewer than three corners when the points are all on
/// one line.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points);

/// The z of the cross product of two ground vectors: above 0 when `b` turns counter-clockwise
/// from `a` seen from above.
inline float cross(const glm::vec2& a, const glm::vec2& b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace fb
