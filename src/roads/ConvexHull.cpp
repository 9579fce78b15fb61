/*
 * Sorts the points by x, then y, and builds the hull in two passes over one stack, popping corners
 * that do not turn left.
 */
#include "roads/ConvexHull.h"

#include <algorithm>

namespace fb {

std::vector<glm::vec2> convexHull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  // Andrew's monotone chain: the lower half left to right, then the upper half back.
  std::vector<glm::vec2> hull(2 * points.size());
  std::size_t k = 0;
  auto add = [&](const glm::vec2& p, std::size_t floor) {
    while (k >= floor && cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0f) --k;
    hull[k++] = p;
  };
  for (const glm::vec2& p : points) add(p, 2);
  // Keeps the second pass from popping the lower half's last point.
  std::size_t lower = k + 1;
  for (std::size_t i = points.size() - 1; i-- > 0;) add(points[i], lower);
  // The second pass ends on the starting point again, so that copy is dropped.
  hull.resize(k - 1);
  return hull;
}

}  // namespace fb
