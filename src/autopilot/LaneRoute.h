#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <span>
#include <vector>

namespace fb {

class LaneGraph;
class TrafficSimulation;
struct BusPose;

/// The autopilot's way through the roads when no level sets one (the open world): the lane
/// the bus is on and the next few it picks at random (seeded) at each lane's end, as one line,
/// and the stop lines on it whose light says stop.
class LaneRoute {
 public:
  LaneRoute(const LaneGraph& roads, std::uint64_t seed);

  /// Starts on the lane nearest the bus that runs the way it faces; false without one.
  bool start(const BusPose& pose);
  /// Once the bus is past the first lane of the line, drops it and picks one more; true when
  /// the line changed.
  bool advance(float progress);
  std::span<const glm::vec2> line() const { return line_; }
  /// Where along the line the bus must stop for a light (metres), or a negative number when it
  /// may go on: a red light, or a yellow one it can still stop at by `stoppingDistance`.
  float stopLine(const TrafficSimulation& traffic, float front, float stoppingDistance);

  static constexpr std::size_t kLanes = 4;

 private:
  int pickNext(int lane);
  void rebuild();

  const LaneGraph& roads_;
  std::mt19937_64 random_;
  std::array<int, kLanes> lanes_{};
  /// Where each lane of the line ends, metres along it.
  std::array<float, kLanes> ends_{};
  /// The lane whose light was yellow and run: it is not stopped at any more.
  int running_ = -1;
  std::vector<glm::vec2> line_;
};

}  // namespace fb
