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
    return (inLastSecond - 1) / span;
  }
  return inLastSecond;
}

}  // namespace fb
