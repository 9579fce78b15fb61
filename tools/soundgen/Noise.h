#pragma once

#include <cstdint>

namespace soundgen {

/// White noise from a fixed seed (xorshift32): the same seed gives the same samples on every
/// machine, which the standard library's distributions do not promise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

  /// A value from -1 up to 1.
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }
  /// A whole number from 0 up to, not including, `n`.
  int pick(int n) { return static_cast<int>((next() + 1.0f) * 0.5f * static_cast<float>(n)) % n; }

 private:
  std::uint32_t state_;
};

}  // namespace soundgen
