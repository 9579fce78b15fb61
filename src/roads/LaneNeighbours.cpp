/*
 * Finds, for the points of lanes that are not connectors, the closest lane beside them on the left
 * and on the right. A grid of lane segments narrows the candidates, and the search then drops
 * those too near, too far, not square to the side or not parallel. Results are indexed by lane,
 * then by point; a skipped lane keeps an empty list.
 */
#include "roads/LaneNeighbours.h"

#include <algorithm>

#include "roads/SegmentGrid.h"

namespace fb {

namespace {
// Within about 40 degrees of square across the lane, and of parallel to it.
constexpr float kSquare = 0.75f;
// Nearer is the lane's own end meeting the next lane's start, not a lane beside it.
constexpr float kNearest = 0.5f;

// Looks both ways, as a link is stored only on the lane it leaves.
bool linked(const LaneGraph& graph, int a, int b) {
  const std::vector<int>& fromA = graph.lanes()[static_cast<std::size_t>(a)].next;
  const std::vector<int>& fromB = graph.lanes()[static_cast<std::size_t>(b)].next;
  return std::find(fromA.begin(), fromA.end(), b) != fromA.end() ||
         std::find(fromB.begin(), fromB.end(), a) != fromB.end();
}

struct Search {
  const LaneGraph& graph;
  const std::vector<SampledLane>& lanes;
  const SegmentGrid& grid;
  float sameReach;
  float oppositeReach;

  Neighbour nearest(int self, const glm::vec3& point, const glm::vec2& tangent,
                    const glm::vec2& side) const {
    Neighbour best;
    glm::vec2 p = ground(point);
    // Searched with the wider reach, because a segment's direction is known only once it is looked
    // at; the narrower reach is applied below.
    grid.near(p, oppositeReach, [&](const SegmentGrid::Segment& s) {
      if (s.lane == self || linked(graph, self, s.lane)) return;
      const SampledLane& lane = lanes[static_cast<std::size_t>(s.lane)];
      glm::vec3 a = lane.points[s.index];
      glm::vec3 b = lane.points[s.index + 1];
      glm::vec2 ab = ground(b) - ground(a);
      float span = glm::dot(ab, ab);
      // The closest point of the segment, held to its ends when the foot of the perpendicular
      // falls beyond them.
      float t = std::clamp(glm::dot(p - ground(a), ab) / span, 0.0f, 1.0f);
      glm::vec3 q = glm::mix(a, b, t);
      glm::vec2 v = ground(q) - p;
      float d = glm::length(v);
      if (d < kNearest || (best.found() && d >= best.distance)) return;
      // The cosine of the angle between the two lanes: its sign tells the direction, its size how
      // parallel they are.
      float along = glm::dot(ab, tangent) / std::sqrt(span);
      bool opposite = along < 0.0f;
      if (d > (opposite ? oppositeReach : sameReach)) return;
      // Dividing by `d` relies on the `kNearest` test above having ruled out zero.
      if (glm::dot(v / d, side) < kSquare || std::abs(along) < kSquare) return;
      best = Neighbour{s.lane, q, d, opposite};
    });
    return best;
  }
};
}  // namespace

std::vector<std::vector<BesideLane>> LaneNeighbours::of(const LaneGraph& graph,
                                                        const std::vector<SampledLane>& lanes,
                                                        float laneWidth) {
  SegmentGrid grid(lanes, 4.0f * laneWidth);
  // For lanes 3.5 m wide, the same way reaches 5.6 m and the other way 11.2 m.
  Search search{graph, lanes, grid, 1.6f * laneWidth, 3.2f * laneWidth};
  std::vector<std::vector<BesideLane>> out(lanes.size());
  for (std::size_t l = 0; l < lanes.size(); ++l) {
    const SampledLane& lane = lanes[l];
    if (lane.connector || lane.empty()) continue;
    out[l].resize(lane.points.size());
    for (std::size_t i = 0; i < lane.points.size(); ++i) {
      glm::vec2 right = lane.right(i);
      auto self = static_cast<int>(l);
      out[l][i].left = search.nearest(self, lane.points[i], lane.tangents[i], -right);
      out[l][i].right = search.nearest(self, lane.points[i], lane.tangents[i], right);
    }
  }
  return out;
}

}  // namespace fb
