#pragma once

#include <cstdint>

namespace fb {

/// The game clock, sampled once per frame: every read during a frame gives the same values.
///
/// Two times run side by side. Game time (`time`, `deltaTime`) is scaled by the time scale and
/// stands still at a scale of 0, as a paused level does: physics, traffic and the timed sequences
/// and delayed calls that wait on it stop. Unscaled time (`unscaledTime`, `unscaledDeltaTime`) is
/// the frame loop's own and always runs: what must go on while a level is paused (ads, sound,
/// the menus, a scene load) keeps to it.
class Clock {
 public:
  /// Seconds of game time at the start of this frame.
  double time() const { return time_; }
  /// Seconds of unscaled time at the start of this frame: the sum of every frame's `dt`.
  double unscaledTime() const { return unscaledTime_; }
  /// Whether game time stands still this frame (a time scale of 0 when the frame began).
  bool stopped() const { return stopped_; }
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
    unscaledStep_ = dt;
    unscaledDeltaTime_ = static_cast<float>(dt);
    stopped_ = timeScale_ == 0.0f;
    step_ = dt * timeScale_;
    deltaTime_ = static_cast<float>(step_);
  }
  // Summed in double from the exact step, so game time does not drift from frame count x step.
  void endFrame() {
    time_ += step_;
    unscaledTime_ += unscaledStep_;
    ++frame_;
  }

 private:
  double time_ = 0.0;
  double step_ = 0.0;
  double unscaledTime_ = 0.0;
  double unscaledStep_ = 0.0;
  bool stopped_ = false;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  std::uint64_t frame_ = 0;
};

}  // namespace fb
