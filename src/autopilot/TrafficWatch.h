#pragma once

#include <span>

#include "autopilot/BusShape.h"

namespace fb {

class PathFollower;
struct TrafficCar;

/// Looks along the line ahead of the bus for traffic cars in its way: for a moving car where it
/// is now and where it will be over the next seconds at its speed, its box widened by the bus's
/// half width and a margin; for a car standing still (often waiting for the bus to pass) only
/// whether the bus's own footprint, lying along the line, would touch its box. A player sees
/// the cars; this is how far the bus may still go.
class TrafficWatch {
 public:
  /// Metres of free road ahead of the bus's front along the line, up to `reach`.
  static float clearAhead(const PathFollower& line, const BusShape& bus,
                          std::span<const TrafficCar> cars, float reach);
  /// The most the bus may go (m/s) to stop in comfort short of what `clearAhead` found.
  static float speedFor(float clear);

  /// Gap kept to a car ahead, metres.
  static constexpr float kGap = 3.0f;

 private:
  static float clearOfMoving(const PathFollower& line, const BusShape& bus,
                             std::span<const TrafficCar> cars, float reach);
  static float clearOfStanding(const PathFollower& line, const BusShape& bus,
                               std::span<const TrafficCar> cars, float reach);
};

}  // namespace fb
