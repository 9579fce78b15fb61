#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// Mono samples in [-1, 1] at a sample rate: what every recipe builds and the writer stores.
class Sound {
 public:
  Sound(int rate, double seconds);

  int rate() const { return rate_; }
  std::size_t size() const { return samples_.size(); }
  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }

  /// Adds `other` (of the same rate) from `at` seconds on, times `gain`; what would run past the
  /// end is cut.
  void mix(const Sound& other, double at, float gain = 1.0f);
  /// Adds what lies past `seconds` back onto the start and cuts the sound there, so a loop of
  /// that length has no seam where it wraps.
  void foldLoop(double seconds);
  /// Scales so the loudest sample reaches `peak`.
  void normalize(float peak);

 private:
  int rate_;
  std::vector<float> samples_;
};

}  // namespace soundgen
