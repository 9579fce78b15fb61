/*
 * Files each step of the drawable lanes that are not connectors under ground buckets, once, on
 * construction. The connector flags must therefore be set before this runs.
 */
#include "roads/SegmentGrid.h"

#include <cmath>

namespace fb {

SegmentGrid::SegmentGrid(const std::vector<SampledLane>& lanes, float bucket) : bucket_(bucket) {
  for (std::size_t l = 0; l < lanes.size(); ++l) {
    const SampledLane& lane = lanes[l];
    if (lane.connector || lane.empty()) continue;
    for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
      glm::vec2 a = ground(lane.points[i]);
      glm::vec2 b = ground(lane.points[i + 1]);
      glm::ivec2 lo = bucketOf(glm::min(a, b));
      glm::ivec2 hi = bucketOf(glm::max(a, b));
      // Fills the whole bounding box, so a diagonal step also lands in buckets it only passes
      // near, and a longer one is listed several times.
      for (int x = lo.x; x <= hi.x; ++x) {
        for (int z = lo.y; z <= hi.y; ++z) buckets_[key(x, z)].push_back({static_cast<int>(l), i});
      }
    }
  }
}

glm::ivec2 SegmentGrid::bucketOf(const glm::vec2& p) const {
  return glm::ivec2(static_cast<int>(std::floor(p.x / bucket_)),
                    static_cast<int>(std::floor(p.y / bucket_)));
}

}  // namespace fb
