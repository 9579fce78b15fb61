/*
 * Turns the caller's clock readings into frame steps, cap waits and statistics. begin stores each
 * start in a ring of kKept times; waitAfter counts from the latest, and fps and spread walk back
 * from it. begin must run once a frame, with times of zero or more, as a negative last_ means no
 * frame yet.
 */
#include "window/FrameTimer.h"

#include <algorithm>

namespace fb {

double FrameTimer::begin(double now) {
  double step = last_ < 0.0 ? 1.0 / 60.0 : std::clamp(now - last_, 0.0, kLongestStep);
  last_ = now;
  starts_[count_++ % kKept] = now;
  return step;
}

double FrameTimer::waitAfter(double now) const {
  if (cap_ <= 0 || last_ < 0.0) return 0.0;
  return std::max(0.0, last_ + 1.0 / cap_ - now);
}

FrameTimer::Spread FrameTimer::spread() const {
  const std::size_t kept = std::min(count_, kKept);
  if (kept < 2) return {};
  const std::size_t n = kept - 1;
  for (std::size_t i = 0; i < n; ++i) {
    // i stays below kept - 1, so count_ - 2 - i cannot drop below zero and wrap round.
    const std::size_t later = (count_ - 1 - i) % kKept;
    const std::size_t earlier = (count_ - 2 - i) % kKept;
    lengths_[i] = starts_[later] - starts_[earlier];
  }
  auto rank = [this, n](double share) {
    // With n = 10, a share of 0.5 picks index 5 and 0.99 picks index 9, the longest.
    const std::size_t k = std::min(n - 1, static_cast<std::size_t>(share * static_cast<double>(n)));
    std::nth_element(lengths_.begin(), lengths_.begin() + static_cast<std::ptrdiff_t>(k),
                     lengths_.begin() + static_cast<std::ptrdiff_t>(n));
    return lengths_[k];
  };
  Spread s;
  s.frames = n;
  s.median = rank(0.5);
  s.p99 = rank(0.99);
  s.longest =
      *std::max_element(lengths_.begin(), lengths_.begin() + static_cast<std::ptrdiff_t>(n));
  return s;
}

double FrameTimer::fps() const {
  if (count_ == 0) return 0.0;
  std::size_t kept = std::min(count_, kKept);
  int inLastSecond = 0;
  double oldest = last_;
  for (std::size_t i = 0; i < kept; ++i) {
    double t = starts_[(count_ - 1 - i) % kKept];
    if (last_ - t >= 1.0) break;
    ++inLastSecond;
    oldest = t;
  }
  // Less than a second of frames so far: the rate they came at.
  double span = last_ - oldest;
  if (inLastSecond > 1 && span < 1.0 && count_ <= static_cast<std::size_t>(inLastSecond)) {
    // Starts at 0, 0.1 and 0.2 hold two gaps, so the rate is 2 / 0.2 = 10, not 3.
    return (inLastSecond - 1) / span;
  }
  return inLastSecond;
}

}  // namespace fb
