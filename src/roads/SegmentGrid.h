#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "roads/SampledLane.h"

namespace fb {

/// The steps of the sampled lanes (connectors left out), bucketed on the ground so the lanes
/// near a point are found without looking at every lane.
class SegmentGrid {
 public:
  struct Segment {
    int lane = -1;
    std::size_t index = 0;  // from point `index` to point `index + 1`
  };

  SegmentGrid(const std::vector<SampledLane>& lanes, float bucket);

  /// Every segment with a bucket within `radius` of `p` (some further, some twice).
  template <typename Visit>
  void near(const glm::vec2& p, float radius, Visit&& visit) const {
    glm::ivec2 lo = bucketOf(p - glm::vec2(radius));
    glm::ivec2 hi = bucketOf(p + glm::vec2(radius));
    for (int x = lo.x; x <= hi.x; ++x) {
      for (int z = lo.y; z <= hi.y; ++z) {
        auto it = buckets_.find(key(x, z));
        if (it == buckets_.end()) continue;
        for (const Segment& s : it->second) visit(s);
      }
    }
  }

 private:
  glm::ivec2 bucketOf(const glm::vec2& p) const;
  static std::uint64_t key(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(z);
  }

  float bucket_;
  std::unordered_map<std::uint64_t, std::vector<Segment>> buckets_;
};

}  // namespace fb
