/*
 * Keeps a sliding window of connected lanes and flattens it into one polyline with each lane's end
 * distance. start() fills the window, advance() shifts it by one lane, and both rebuild the line,
 * so distances count from the current first lane. stopLine() compares the bus's front with those
 * ends, so it needs a front measured on the same line.
 */
#include "autopilot/LaneRoute.h"

#include <limits>

#include "autopilot/PathFollower.h"
#include "traffic/LaneGraph.h"
#include "traffic/TrafficSimulation.h"

namespace fb {

namespace {
// Past a lane's end by this much, the bus is on the next one.
constexpr float kPast = 2.0f;

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}
}  // namespace

LaneRoute::LaneRoute(const LaneGraph& roads, std::uint64_t seed) : roads_(roads), random_(seed) {
  line_.reserve(256);
}

bool LaneRoute::start(const BusPose& pose) {
  const std::vector<Lane>& lanes = roads_.lanes();
  int best = -1;
  float bestOffset = std::numeric_limits<float>::max();
  glm::vec3 at(pose.position.x, 0.0f, pose.position.y);
  for (int i = 0; i < static_cast<int>(lanes.size()); ++i) {
    float offset = 0.0f;
    LanePoint p = roads_.project(i, at, 0.0f, lanes[static_cast<std::size_t>(i)].length(), offset);
    // For unit directions, a dot product under 0.5 means more than 60 degrees apart, which rules
    // out oncoming and crossing lanes however near they are.
    if (glm::dot(flat(roads_.directionAt(p)), pose.forward) < 0.5f) continue;
    if (offset < bestOffset) {
      bestOffset = offset;
      best = i;
    }
  }
  if (best < 0) return false;
  lanes_[0] = best;
  for (std::size_t k = 1; k < kLanes; ++k) lanes_[k] = pickNext(lanes_[k - 1]);
  rebuild();
  return true;
}

// Rather a lane that leads on: a road's end would leave the bus nowhere to go.
int LaneRoute::pickNext(int lane) {
  if (lane < 0) return -1;
  const std::vector<int>& next = roads_.lanes()[static_cast<std::size_t>(lane)].next;
  if (next.empty()) return -1;
  std::size_t first = static_cast<std::size_t>(random_() % next.size());
  // Tries every successor once from the random start, wrapping round: with three and a start of 2,
  // the order is 2, 0, 1.
  for (std::size_t k = 0; k < next.size(); ++k) {
    int candidate = next[(first + k) % next.size()];
    if (!roads_.lanes()[static_cast<std::size_t>(candidate)].next.empty()) return candidate;
  }
  return next[first];
}

void LaneRoute::rebuild() {
  line_.clear();
  float length = 0.0f;
  for (std::size_t k = 0; k < kLanes; ++k) {
    // Set before the skip so that a missing lane ends where the line does, not at a stale
    // distance.
    ends_[k] = length;
    if (lanes_[k] < 0) continue;
    for (const glm::vec3& p : roads_.lanes()[static_cast<std::size_t>(lanes_[k])].points) {
      glm::vec2 q = flat(p);
      // The gap between one lane's last point and the next lane's first counts too, keeping the
      // ends in step with distances along the line.
      if (!line_.empty()) length += glm::length(q - line_.back());
      line_.push_back(q);
    }
    ends_[k] = length;
  }
}

bool LaneRoute::advance(float progress) {
  if (lanes_[1] < 0 || progress < ends_[0] + kPast) return false;
  // Forgotten once the lane is left, so its light is obeyed if the route comes back to it.
  if (lanes_[0] == running_) running_ = -1;
  for (std::size_t k = 0; k + 1 < kLanes; ++k) lanes_[k] = lanes_[k + 1];
  lanes_[kLanes - 1] = pickNext(lanes_[kLanes - 2]);
  rebuild();
  return true;
}

float LaneRoute::stopLine(const TrafficSimulation& traffic, float front, float stoppingDistance) {
  for (std::size_t k = 0; k < kLanes && lanes_[k] >= 0; ++k) {
    float line = ends_[k];
    if (line < front) continue;
    const Lane& lane = roads_.lanes()[static_cast<std::size_t>(lanes_[k])];
    if (lane.light < 0 || lanes_[k] == running_) continue;
    Signal signal = traffic.signal(lanes_[k]);
    if (signal == Signal::Green) continue;
    // With the line at 40, the front at 30 and 12 m needed to stop, the bus goes on. Remembering
    // the lane keeps it from braking when the light turns red midway.
    if (signal == Signal::Yellow && line - front < stoppingDistance) {
      running_ = lanes_[k];
      continue;
    }
    return line;
  }
  return -1.0f;
}

}  // namespace fb
