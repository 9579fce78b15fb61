/*
 * Works out a lane end's signal from the elapsed time alone, keeping no state between calls.
 */
#include "traffic/LightCycle.h"

#include <cmath>

namespace fb {

Signal LightCycle::signal(const LaneGraph& graph, int lane, double elapsed) const {
  const Lane& l = graph.lanes()[static_cast<std::size_t>(lane)];
  if (l.light < 0) return Signal::Green;
  const TrafficLight& light = graph.lights()[static_cast<std::size_t>(l.light)];
  double period = static_cast<double>(green_) + yellow_;
  auto turn = static_cast<long long>(std::floor(elapsed / period));
  auto phases = static_cast<long long>(light.phases.size());
  // With 10 s green, 3 s yellow and two phases, 24 s is 11 s into turn 1: phase 1 is yellow, phase
  // 0 red.
  if (turn % phases != l.phase) return Signal::Red;
  return elapsed - static_cast<double>(turn) * period < green_ ? Signal::Green : Signal::Yellow;
}

}  // namespace fb
