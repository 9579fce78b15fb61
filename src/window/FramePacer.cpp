#include "window/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace fb {

namespace {
// How far short of a whole step the time kept may be and still run it, as a share of a step.
constexpr double kJitter = 0.25;
}  // namespace

int FramePacer::steps(double seconds) {
  carry_ += std::max(0.0, seconds);
  auto steps = static_cast<int>(std::floor(carry_ / Engine::kFixedStep + kJitter));
  steps = std::clamp(steps, 0, kMostSteps);
  carry_ -= steps * Engine::kFixedStep;
  // What a stall left beyond the most steps is not caught up over the next frames.
  if (steps == kMostSteps) carry_ = std::min(carry_, 0.0);
  return steps;
}

}  // namespace fb
