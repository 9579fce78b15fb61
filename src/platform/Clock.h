#pragma once

#include <cstdint>

namespace fb {

/// The game clock, sampled once per frame: every read during a frame gives the same values.
class Clock {
 public:
  /// Seconds of game time at the start of this frame.
  double time() const { return time_; }
  /// Seconds this frame advances game time (scaled).
  float deltaTime() const { return deltaTime_; }
  /// The same step in double precision, for sums that must not drift.
  double exactDeltaTime() const { return step_; }
  /// Seconds this frame took in real time, unaffected by the time scale.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// Frames begun so far; 0 during the first frame.
  std::uint64_t frame() const { return frame_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  void beginFrame(double dt) {
    unscaledDeltaTime_ = static_cast<float>(dt);
    step_ = dt * timeScale_;
    deltaTime_ = static_cast<float>(step_);
  }
  // Summed in double from the exact step, so game time does not drift from frame count x step.
  void endFrame() {
    time_ += step_;
    ++frame_;
  }

 private:
  double time_ = 0.0;
  double step_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frame_ = 0;
};

}  // namespace fb
