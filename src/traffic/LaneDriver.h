#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "traffic/LaneGraph.h"
#include "traffic/LightCycle.h"
#include "traffic/TrafficCar.h"

namespace fb {

class Random;

/// Drives the traffic's cars along the lanes, one physics step at a time: each speeds up to its
/// lane's speed, slows for what is ahead on its way (another car, the reference within `reach`
/// metres of its centre, a car about to merge in first) so as to keep a gap, and stops at the
/// stop line of a red light or of a yellow one it can still stop at in comfort. At a lane's end
/// it goes on into the next lane it chose; at the end of a lane that leads nowhere it is done
/// (`arrived`). It moves only transforms.
class LaneDriver {
 public:
  LaneDriver(const LaneGraph& graph, LightCycle cycle) : graph_(&graph), cycle_(cycle) {}

  /// Puts `car` at `at` and chooses the lanes it will take after it.
  void place(TrafficCar& car, const LanePoint& at, Random& random) const;
  /// `elapsed`: seconds since the traffic started, which the lights run on.
  void step(std::vector<TrafficCar>& cars, const glm::vec3& reference, float reach, double elapsed,
            float dt, Random& random) const;
  /// The car's position (its box resting on the lane) and its rotation along the lane.
  void pose(TrafficCar& car) const;
  /// Whether a car of half-size `half` at `at` would keep its gap from all of `cars` and from
  /// the reference.
  bool isClear(const std::vector<TrafficCar>& cars, const LanePoint& at, const glm::vec3& half,
               const glm::vec3& reference, float reach) const;

 private:
  struct Path {
    int lanes = 0;
    /// From the car's centre to the start of each lane of its route.
    float start[3] = {0.0f, 0.0f, 0.0f};
  };
  Path pathOf(const TrafficCar& car) const;
  float gapToCars(const std::vector<TrafficCar>& cars, std::size_t self, const Path& path) const;
  float gapToReference(const TrafficCar& car, const Path& path, const glm::vec3& reference,
                       float reach) const;
  float gapToStopLine(TrafficCar& car, const Path& path, double elapsed) const;
  void plan(TrafficCar& car, const Path& path, float gap, float line, float dt) const;
  void move(TrafficCar& car, Random& random) const;
  int choose(int lane, Random& random) const;
  float length(int lane) const;

  const LaneGraph* graph_;
  LightCycle cycle_;
};

}  // namespace fb
