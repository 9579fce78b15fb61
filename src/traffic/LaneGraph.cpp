/*
 * Stores roads as polylines on which a place is a lane index plus a distance in metres. Lanes are
 * added first, because links and lights refer to them by the index `addLane` returns. Distances
 * along a lane follow its slope, while nearness to a point is judged on the ground plane, without
 * height. `addLane` drops neighbouring points that nearly coincide on the ground, and the
 * divisions and the normalising in the lookups rely on that.
 */
#include "traffic/LaneGraph.h"

#include <algorithm>
#include <limits>

namespace fb {

namespace {
glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}
}  // namespace

int LaneGraph::addLane(std::string name, const std::vector<glm::vec3>& points, float speed) {
  Lane lane;
  lane.name = std::move(name);
  lane.speed = speed;
  for (const glm::vec3& p : points) {
    // Height is left out of this test, so a point straight above the last one goes too; it would
    // leave `directionAt` a zero vector to normalise.
    if (!lane.points.empty() && glm::distance(ground(lane.points.back()), ground(p)) < 1e-3f) {
      continue;
    }
    float along =
        lane.points.empty() ? 0.0f : lane.along.back() + glm::distance(lane.points.back(), p);
    lane.points.push_back(p);
    lane.along.push_back(along);
  }
  // The negated comparison refuses a NaN speed as well.
  if (lane.points.size() < 2 || !(speed > 0.0f)) return -1;
  lanes_.push_back(std::move(lane));
  return static_cast<int>(lanes_.size()) - 1;
}

void LaneGraph::connect(int from, int to) {
  lanes_[static_cast<std::size_t>(from)].next.push_back(to);
}

int LaneGraph::addLight(const glm::vec3& position, const std::vector<std::vector<int>>& phases) {
  int light = static_cast<int>(lights_.size());
  TrafficLight added{position, {}};
  for (const std::vector<int>& phase : phases) {
    std::vector<int>& kept = added.phases.emplace_back();
    for (int index : phase) {
      Lane& lane = lanes_[static_cast<std::size_t>(index)];
      // The first listing wins: a lane named in phases 0 and 1 stays in phase 0 only. A phase left
      // with no lanes still takes its turn.
      if (lane.light >= 0) continue;
      lane.light = light;
      lane.phase = static_cast<int>(added.phases.size()) - 1;
      kept.push_back(index);
    }
  }
  lights_.push_back(std::move(added));
  return light;
}

int LaneGraph::find(std::string_view name) const {
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    if (lanes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Gives the index of the segment's first point. With points at 0, 10 and 25 m, 10 m falls in
// segment 1; 25 m, where the search runs off the end, is clamped to segment 1 too, and a negative
// distance to segment 0.
std::size_t LaneGraph::segmentAt(const Lane& lane, float distance) const {
  auto it = std::upper_bound(lane.along.begin(), lane.along.end(), distance);
  auto index = static_cast<std::size_t>(it - lane.along.begin());
  return std::clamp<std::size_t>(index, 1, lane.points.size() - 1) - 1;
}

glm::vec3 LaneGraph::pointAt(const LanePoint& at) const {
  const Lane& lane = lanes_[static_cast<std::size_t>(at.lane)];
  std::size_t i = segmentAt(lane, at.distance);
  float span = lane.along[i + 1] - lane.along[i];
  float t = std::clamp((at.distance - lane.along[i]) / span, 0.0f, 1.0f);
  return glm::mix(lane.points[i], lane.points[i + 1], t);
}

glm::vec3 LaneGraph::directionAt(const LanePoint& at) const {
  const Lane& lane = lanes_[static_cast<std::size_t>(at.lane)];
  std::size_t i = segmentAt(lane, at.distance);
  glm::vec3 d = lane.points[i + 1] - lane.points[i];
  d.y = 0.0f;
  return glm::normalize(d);
}

LanePoint LaneGraph::nearest(const glm::vec3& p) const {
  // The first lane's start stands in when no offset compares (a point at infinity or NaN), so
  // a graph with lanes always gives one of them.
  LanePoint best{lanes_.empty() ? -1 : 0, 0.0f};
  float bestOffset = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    float offset = 0.0f;
    LanePoint at = project(static_cast<int>(i), p, 0.0f, lanes_[i].length(), offset);
    if (offset < bestOffset) {
      bestOffset = offset;
      best = at;
    }
  }
  return best;
}

LanePoint LaneGraph::project(int index, const glm::vec3& p, float from, float to,
                             float& offset) const {
  const Lane& lane = lanes_[static_cast<std::size_t>(index)];
  glm::vec2 q = ground(p);
  LanePoint best{index, from};
  offset = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
    if (lane.along[i + 1] < from || lane.along[i] > to) continue;
    glm::vec2 a = ground(lane.points[i]);
    glm::vec2 ab = ground(lane.points[i + 1]) - a;
    float span = lane.along[i + 1] - lane.along[i];
    float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    // The range can cut a segment, so the offset is measured again from the clamped place: on a 10
    // m segment starting at 0, with `from` 4, a nearest point at 2 m becomes 4 m and `at` 0.4.
    float distance = std::clamp(lane.along[i] + t * span, from, to);
    float at = std::clamp((distance - lane.along[i]) / span, 0.0f, 1.0f);
    float off = glm::distance(q, a + ab * at);
    if (off < offset) {
      offset = off;
      best.distance = distance;
    }
  }
  return best;
}

}  // namespace fb
