#pragma once

#include "traffic/LaneGraph.h"

namespace fb {

enum class Signal { Green, Yellow, Red };

/// The phases of every light in turn, all lights starting at their first phase: each phase is
/// green for `green` seconds, then yellow for `yellow`, then the next phase's lanes get green.
class LightCycle {
 public:
  LightCycle(float green, float yellow) : green_(green), yellow_(yellow) {}

  /// What the end of `lane` shows `elapsed` seconds after the traffic started; green for a lane
  /// under no light.
  Signal signal(const LaneGraph& graph, int lane, double elapsed) const;

 private:
  float green_;
  float yellow_;
};

}  // namespace fb
