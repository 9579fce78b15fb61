#include "audio/TrafficSounds.h"

#include <algorithm>

#include "audio/DriveSoundState.h"
#include "audio/HeardFrom.h"
#include "audio/LevelChange.h"

namespace fb {

namespace {
// A car at a crawl and one at town speed, as the loop's playback rate.
constexpr float kIdlePitch = 0.8f;
constexpr float kPitchPerSpeed = 0.04f;
constexpr float kMaxPitch = 1.6f;
}  // namespace

// The indices of the cars nearest the listener, nearest first, on the stack.
int TrafficSounds::nearest(const DriveSoundState& s, int (&out)[kMaxHeard]) const {
  const int cars = std::clamp(s.carCount, 0, DriveSoundState::kMaxCars);
  int order[DriveSoundState::kMaxCars];
  for (int i = 0; i < cars; ++i) order[i] = i;
  auto far = [&](int i) {
    return glm::length(s.cars[static_cast<std::size_t>(i)].at - s.listener);
  };
  std::sort(order, order + cars, [&](int a, int b) { return far(a) < far(b); });
  const int n = std::min({cars, kMaxHeard, static_cast<int>(sources.size())});
  std::copy_n(order, n, out);
  return n;
}

void TrafficSounds::hear(const DriveSoundState& s, float level) {
  int heard[kMaxHeard];
  const int n = nearest(s, heard);
  for (std::size_t k = 0; k < sources.size(); ++k) {
    AudioSource* source = sources[k].get();
    if (!source) continue;
    if (static_cast<int>(k) >= n) {
      LevelChange::volume(*source, 0.0f);
      continue;
    }
    const HeardCar& car = s.cars[static_cast<std::size_t>(heard[k])];
    const HeardFrom from = HeardFrom::at(car.at, s.listener, s.listenerRight);
    LevelChange::pan(*source, from.pan);
    LevelChange::pitch(*source, std::min(kIdlePitch + kPitchPerSpeed * car.speed, kMaxPitch));
    LevelChange::loop(*source, from.gain * gain * level);
  }
}

}  // namespace fb
