#pragma once

#include <cstdint>
#include <random>

namespace fb {

/// The game's seeded random numbers: the same seed gives the same run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  void seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
  }
  /// Starts the numbers again from the last seed given, as at the start of a run.
  void restart() { engine_.seed(seed_); }
  std::uint64_t seedGiven() const { return seed_; }
  /// An integer from `min` up to, not including, `max`; `min` when the range is empty.
  int range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
  }
  /// A float from 0 up to 1.
  float value() { return static_cast<float>(engine_() >> 40) / static_cast<float>(1 << 24); }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace fb
