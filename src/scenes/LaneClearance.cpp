/*
 * Flattens the lanes to ground segments and files each under the square buckets it may touch. The
 * constructor fills the buckets, `clear` measures only the segments filed near a point, and
 * `steps` walks the graph itself again, so the graph must outlive this object.
 */
#include "scenes/LaneClearance.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr float kBucket = 16.0f;

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

// Clamping `t` keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
// is measured to the end, giving 5. A segment of no length counts as the point `a`.
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}
}  // namespace

LaneClearance::LaneClearance(const LaneGraph* lanes) : lanes_(lanes) {
  if (!lanes) return;
  for (const Lane& lane : lanes->lanes()) {
    for (std::size_t i = 1; i < lane.points.size(); ++i) {
      Segment s{ground(lane.points[i - 1]), ground(lane.points[i])};
      auto index = static_cast<std::uint32_t>(segments_.size());
      segments_.push_back(s);
      // The segment goes into every bucket of its bounding box: (10, 5) to (40, 20) covers x 0 to
      // 2 and z 0 to 1, six buckets. Some may not touch it, but none it crosses is missed.
      glm::ivec2 lo = bucketOf(glm::min(s.a, s.b));
      glm::ivec2 hi = bucketOf(glm::max(s.a, s.b));
      for (int x = lo.x; x <= hi.x; ++x) {
        for (int z = lo.y; z <= hi.y; ++z) buckets_[key({x, z})].push_back(index);
      }
    }
  }
}

bool LaneClearance::clear(glm::vec2 p, float distance) const {
  glm::ivec2 lo = bucketOf(p - glm::vec2(distance));
  glm::ivec2 hi = bucketOf(p + glm::vec2(distance));
  for (int x = lo.x; x <= hi.x; ++x) {
    for (int z = lo.y; z <= hi.y; ++z) {
      auto it = buckets_.find(key({x, z}));
      if (it == buckets_.end()) continue;
      for (std::uint32_t i : it->second) {
        // A lane at exactly `distance` still leaves the point clear.
        if (distanceToSegment(p, segments_[i].a, segments_[i].b) < distance) return false;
      }
    }
  }
  return true;
}

std::vector<LaneClearance::Step> LaneClearance::steps(float step) const {
  std::vector<Step> out;
  // A step of 0 would never advance the loop below; this form turns NaN away too.
  if (!lanes_ || !(step > 0.0f)) return out;
  for (const Lane& lane : lanes_->lanes()) {
    for (std::size_t i = 1; i < lane.points.size(); ++i) {
      glm::vec2 a = ground(lane.points[i - 1]);
      glm::vec2 b = ground(lane.points[i]);
      float from = lane.along[i - 1];
      float length = lane.along[i] - from;
      if (!(length > 0.0f)) continue;
      // Steps fall at whole multiples of `step` along the lane, whichever segment holds them.
      for (float d = std::ceil(from / step) * step; d < lane.along[i]; d += step) {
        // With a step of 10, a segment running from 14 to 35 along the lane gives points at 20 and
        // 30. One falling exactly on a segment's end is left to the next segment.
        out.push_back({glm::mix(a, b, (d - from) / length), (b - a) / glm::length(b - a)});
      }
    }
  }
  return out;
}

std::int64_t LaneClearance::key(glm::ivec2 b) {
  // The unsigned cast keeps a negative z in the low half; sign-extended, it would flip the bits of
  // x.
  return (static_cast<std::int64_t>(b.x) << 32) ^ static_cast<std::uint32_t>(b.y);
}

glm::ivec2 LaneClearance::bucketOf(glm::vec2 p) {
  // Floor, not truncation: -3 belongs to bucket -1, where a plain cast would put it in 0.
  return {static_cast<int>(std::floor(p.x / kBucket)), static_cast<int>(std::floor(p.y / kBucket))};
}

}  // namespace fb
