#include "window/MapView.h"

#include <algorithm>
#include <cmath>

#include "window/StopBearing.h"

namespace fb {

MapView::MapView(glm::vec2 bus, float headingDegrees, glm::vec2 centre, float radius, float metres)
    : bus_(bus), heading_(headingDegrees), centre_(centre), radius_(radius), metres_(metres) {}

// Ahead is up the screen, whose y grows downwards.
glm::vec2 MapView::toScreen(glm::vec2 ground) const {
  glm::vec2 seen = StopBearing::seenFromBus(ground - bus_, heading_);
  float scale = metres_ > 0.0f ? radius_ / metres_ : 0.0f;
  return centre_ + scale * glm::vec2(seen.x, -seen.y);
}

// Where a + t (b - a) crosses the circle: |d + t e|^2 = r^2, kept to t in [0, 1].
bool MapView::clip(glm::vec2& a, glm::vec2& b) const {
  glm::vec2 d = a - centre_;
  glm::vec2 e = b - a;
  float qa = glm::dot(e, e);
  float qb = 2.0f * glm::dot(d, e);
  float qc = glm::dot(d, d) - radius_ * radius_;
  if (qa <= 0.0f) return qc <= 0.0f;
  float disc = qb * qb - 4.0f * qa * qc;
  if (disc <= 0.0f) return false;
  float root = std::sqrt(disc);
  float t0 = std::max(0.0f, (-qb - root) / (2.0f * qa));
  float t1 = std::min(1.0f, (-qb + root) / (2.0f * qa));
  if (t0 >= t1) return false;
  glm::vec2 from = a + t0 * e;
  b = a + t1 * e;
  a = from;
  return true;
}

// The circle's ground, whatever the heading, lies within `metres` of the bus on each axis.
bool MapView::reaches(glm::vec2 low, glm::vec2 high) const {
  return low.x <= bus_.x + metres_ && high.x >= bus_.x - metres_ && low.y <= bus_.y + metres_ &&
         high.y >= bus_.y - metres_;
}

}  // namespace fb
