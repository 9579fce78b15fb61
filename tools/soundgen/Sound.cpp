/*
 * Turns times in seconds into sample positions for mixing, looping and scaling one buffer.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Sound::Sound(int rate, double seconds)
    : rate_(rate), samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

void Sound::mix(const Sound& other, double at, float gain) {
  const auto start = static_cast<std::size_t>(std::lround(at * rate_));
  for (std::size_t i = 0; i < other.size() && start + i < size(); ++i) {
    samples_[start + i] += other[i] * gain;
  }
}

void Sound::foldLoop(double seconds) {
  const auto loop = static_cast<std::size_t>(std::lround(seconds * rate_));
  // The modulo wraps a tail longer than the loop more than once: with a loop of 4, sample 9 lands
  // on 1.
  for (std::size_t i = loop; i < size(); ++i) samples_[i % loop] += samples_[i];
  samples_.resize(loop);
}

void Sound::normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // Silence is left alone, as dividing by zero would turn it into NaN.
  if (loudest <= 0.0f) return;
  for (float& s : samples_) s *= peak / loudest;
}

}  // namespace soundgen
