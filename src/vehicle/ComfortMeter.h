#pragma once

#include <glm/glm.hpp>

#include "vehicle/ComfortLimits.h"

namespace fb {

/// Counts the harsh moments of a drive from the bus's velocity each physics step: harsh braking,
/// hard starts and sharp turns at speed. A moment counts once, as the smoothed acceleration
/// crosses its limit, and again only after it has eased back below most of it.
class ComfortMeter {
 public:
  /// The share of a limit the acceleration must ease back under before it can count again.
  static constexpr float kRearm = 0.7f;

  explicit ComfortMeter(const ComfortLimits& limits = {}) : limits_(limits) {}

  void reset();
  /// One physics step of `seconds`: the bus's velocity and forward direction (world space).
  void step(const glm::vec3& velocity, const glm::vec3& forward, float seconds);

  int harshBraking() const { return braking_.count; }
  int hardStarts() const { return starting_.count; }
  int sharpTurns() const { return turning_.count; }
  int harshEvents() const { return harshBraking() + hardStarts() + sharpTurns(); }

 private:
  struct Moments {
    int count = 0;
    bool over = false;
    void watch(float value, float limit);
  };

  ComfortLimits limits_;
  glm::vec2 last_{0.0f};
  glm::vec2 smoothed_{0.0f};
  bool started_ = false;
  Moments braking_;
  Moments starting_;
  Moments turning_;
};

}  // namespace fb
