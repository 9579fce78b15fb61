#pragma once

#include <vector>

#include "engine/Ref.h"
#include "sound/AudioSource.h"

namespace fb {

struct DriveSoundState;

/// The traffic heard from where it is: a few looping engine sources, each following one of the
/// nearest cars, started the first time one is heard (fainter with its distance, panned to its
/// side, higher as it goes faster); a source with no car near enough falls silent.
class TrafficSounds {
 public:
  /// One per car heard at once, made by the scene; each loops the traffic's engine clip.
  std::vector<Ref<AudioSource>> sources;
  /// The loudest a car right beside the listener is.
  float gain = 0.5f;

  /// `level` scales every car (the scene's sfx volume, and its fade as the level starts).
  void hear(const DriveSoundState& state, float level);

 private:
  static constexpr int kMaxHeard = 8;
  int nearest(const DriveSoundState& state, int (&out)[kMaxHeard]) const;
};

}  // namespace fb
