#pragma once

namespace fb {

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;

  static constexpr AdSize banner() { return {320, 50}; }
  static constexpr AdSize mediumRectangle() { return {300, 250}; }
  bool operator==(const AdSize&) const = default;
};

}  // namespace fb
