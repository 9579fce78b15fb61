/*
 * Limits each control to its own range, testing for NaN first because `std::clamp` would hand it
 * back unchanged.
 */
#include "vehicle/DriveInput.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
float within(float value, float low, float high) {
  return std::isnan(value) ? 0.0f : std::clamp(value, low, high);
}
}  // namespace

DriveInput DriveInput::clamped() const {
  return DriveInput{within(throttle, -1.0f, 1.0f), within(steer, -1.0f, 1.0f),
                    within(brake, 0.0f, 1.0f), within(handbrake, 0.0f, 1.0f)};
}

}  // namespace fb
