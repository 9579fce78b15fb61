/*
 * Turns each lane into points at most one step apart on the ground, with the distance travelled
 * and a unit heading at each. A rejected lane still leaves an empty entry, so an index into the
 * result is also an index into the graph's lanes. The junction flags keep their defaults here.
 */
#include "roads/SampledLane.h"

#include <cmath>

#include "engine/Log.h"

namespace fb {

namespace {
bool finite(const glm::vec3& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

glm::vec2 direction(const glm::vec3& from, const glm::vec3& to) {
  glm::vec2 d = ground(to) - ground(from);
  float length = glm::length(d);
  // Points that share a ground position have no heading; +z stands in and avoids dividing by zero.
  return length > 0.0f ? d / length : glm::vec2(0.0f, 1.0f);
}

// Needs at least two points, which the caller checks.
SampledLane sample(const Lane& lane, float step) {
  SampledLane out;
  for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
    glm::vec3 a = lane.points[i];
    glm::vec3 b = lane.points[i + 1];
    float span = glm::distance(ground(a), ground(b));
    // A span of 5 with a step of 2 gives 3 pieces of about 1.67. A span of 0 still gives one
    // piece, so its point is kept.
    int pieces = std::max(1, static_cast<int>(std::ceil(span / step)));
    // Stops short of b, which the next span adds as its own start; the lane's last point is added
    // after the loop.
    for (int k = 0; k < pieces; ++k) {
      out.points.push_back(glm::mix(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
    }
  }
  out.points.push_back(lane.points.back());
  out.along.push_back(0.0f);
  for (std::size_t i = 1; i < out.points.size(); ++i) {
    out.along.push_back(out.along.back() +
                        glm::distance(ground(out.points[i - 1]), ground(out.points[i])));
  }
  // At a point the heading halves the turn between the steps either side; where the lane
  // doubles back on itself it keeps the way it came.
  std::size_t last = out.points.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // At either end of the lane, in and on are the same step, so the heading is that step's own.
    glm::vec2 in = direction(out.points[i == 0 ? 0 : i - 1], out.points[i == 0 ? 1 : i]);
    glm::vec2 on =
        direction(out.points[i == last ? last - 1 : i], out.points[i == last ? last : i + 1]);
    glm::vec2 both = in + on;
    out.tangents.push_back(glm::length(both) > 1e-3f ? glm::normalize(both) : in);
  }
  return out;
}
}  // namespace

std::vector<SampledLane> SampledLane::of(const LaneGraph& graph, float step, Log& log) {
  std::vector<SampledLane> lanes;
  lanes.reserve(graph.lanes().size());
  for (const Lane& lane : graph.lanes()) {
    bool drawable = lane.points.size() >= 2;
    for (const glm::vec3& p : lane.points) drawable = drawable && finite(p);
    if (!drawable) {
      log.error("roads: lane '" + lane.name + "' has a point that is not finite: not drawn");
      lanes.emplace_back();
      continue;
    }
    lanes.push_back(sample(lane, step));
  }
  return lanes;
}

}  // namespace fb
