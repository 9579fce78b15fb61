#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "traffic/LaneGraph.h"

namespace fb {

/// How far a point of the ground is from the nearest lane's line (junctions' connectors
/// included), with the lanes' segments bucketed so a question looks at the few near it: what
/// keeps the decor off every lane a vehicle drives.
class LaneClearance {
 public:
  /// No graph: no lanes, every point clear.
  explicit LaneClearance(const LaneGraph* lanes);

  /// Whether no lane's line passes within `distance` of the point (x, z).
  bool clear(glm::vec2 p, float distance) const;
  /// The lanes' points and headings every `step` metres along each lane, for decor set out
  /// along the roads.
  struct Step {
    glm::vec2 at;
    glm::vec2 forward;
  };
  std::vector<Step> steps(float step) const;

 private:
  struct Segment {
    glm::vec2 a, b;
  };
  static std::int64_t key(glm::ivec2 bucket);
  static glm::ivec2 bucketOf(glm::vec2 p);

  const LaneGraph* lanes_;
  std::vector<Segment> segments_;
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> buckets_;
};

}  // namespace fb
