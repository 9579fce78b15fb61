#pragma once

#include <array>
#include <cstddef>

namespace fb {

/// The window's pace: each frame's game time from the wall clock, clamped so a stall (a drag of
/// the window, a breakpoint) does not send the game a huge step, the wait that keeps a frame
/// cap, and the frame rate over the last second. Times are in seconds from any fixed start.
class FrameTimer {
 public:
  static constexpr double kLongestStep = 0.1;

  /// `cap`: the most frames a second; 0 for none.
  explicit FrameTimer(int cap) : cap_(cap) {}
  void setCap(int cap) { cap_ = cap; }

  /// The frame that starts at `now`: the seconds since the last one began (1/60 for the first),
  /// at most kLongestStep.
  double begin(double now);
  /// How long to wait at `now`, after the frame that began last, to keep the cap.
  double waitAfter(double now) const;
  /// Frames begun in the second up to the last one begun, as a rate.
  double fps() const;

  /// How long the frames kept took (the last 1023 at most), in seconds between their starts.
  struct Spread {
    std::size_t frames = 0;
    double median = 0.0;
    double p99 = 0.0;
    double longest = 0.0;
  };
  Spread spread() const;

 private:
  static constexpr std::size_t kKept = 1024;

  int cap_;
  double last_ = -1.0;
  std::array<double, kKept> starts_{};
  mutable std::array<double, kKept> lengths_{};  // spread()'s scratch: it allocates nothing
  std::size_t count_ = 0;
};

}  // namespace fb
