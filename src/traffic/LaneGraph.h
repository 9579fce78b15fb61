#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

/// One direction of travel along a road: a polyline the traffic drives from its first point to
/// its last at up to `speed` metres per second, then on into one of its `next` lanes.
struct Lane {
  std::string name;
  std::vector<glm::vec3> points;
  /// The distance along the lane to each point; the last is the lane's length.
  std::vector<float> along;
  float speed = 0.0f;
  std::vector<int> next;
  /// The light whose phase `phase` lets traffic over this lane's end (its stop line); -1: none.
  int light = -1;
  int phase = -1;

  float length() const { return along.back(); }
};

/// A light at a junction: the lanes listed in one phase have green together, the phases take
/// turns.
struct TrafficLight {
  glm::vec3 position{0.0f};
  std::vector<std::vector<int>> phases;
};

/// A place on a lane: `distance` metres along lane `lane`.
struct LanePoint {
  int lane = -1;
  float distance = 0.0f;
};

/// The roads of a scene as the traffic drives them: directed lanes linked end to start, and the
/// lights over their ends. Built once by the scene, then only read.
class LaneGraph {
 public:
  /// Repeated points are dropped; fewer than two distinct points, or a speed that is not above
  /// zero, give no lane (-1).
  int addLane(std::string name, const std::vector<glm::vec3>& points, float speed);
  void connect(int from, int to);
  /// Puts the lanes of each phase under the new light; a lane already under a light stays there.
  int addLight(const glm::vec3& position, const std::vector<std::vector<int>>& phases);

  const std::vector<Lane>& lanes() const { return lanes_; }
  const std::vector<TrafficLight>& lights() const { return lights_; }
  bool empty() const { return lanes_.empty(); }
  /// The lane of that name, else -1.
  int find(std::string_view name) const;

  glm::vec3 pointAt(const LanePoint& at) const;
  /// The unit direction of travel there, flattened onto the ground.
  glm::vec3 directionAt(const LanePoint& at) const;
  /// The point of any lane nearest to `p` (on the ground plane); a lane of the graph whatever
  /// `p` is, and lane -1 only when there are none.
  LanePoint nearest(const glm::vec3& p) const;
  /// The point of `lane` nearest to `p` between `from` and `to` metres along it, and how far
  /// (on the ground plane) `p` is from it.
  LanePoint project(int lane, const glm::vec3& p, float from, float to, float& offset) const;

 private:
  std::size_t segmentAt(const Lane& lane, float distance) const;

  std::vector<Lane> lanes_;
  std::vector<TrafficLight> lights_;
};

}  // namespace fb
