/*
 * Keeps one grip share in the engine's statics; NaN is caught before `std::clamp`, which would let
 * it through to be stored.
 */
#include "vehicle/RoadGrip.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace fb {

namespace {
struct HeldGrip {
  float share = 1.0f;
};
}  // namespace

float RoadGrip::current() {
  return Engine::current().statics().get<HeldGrip>().share;
}

void RoadGrip::set(float share) {
  Engine::current().statics().get<HeldGrip>().share =
      std::isnan(share) ? 1.0f : std::clamp(share, 0.1f, 1.0f);
}

}  // namespace fb
