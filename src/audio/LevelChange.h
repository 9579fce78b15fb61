#pragma once

namespace fb {

class AudioSource;

/// Hands a source a new volume, pitch or pan only when it has moved enough to hear, so sounds
/// that follow the drive every frame leave the back end (and its records) quiet while the drive
/// is steady. Reaching silence always goes through.
class LevelChange {
 public:
  static constexpr float kVolumeStep = 0.01f;
  static constexpr float kPitchStep = 0.005f;
  static constexpr float kPanStep = 0.02f;

  static void volume(AudioSource& source, float volume);
  /// The same for a looping source that only plays while heard: it starts (at that volume) the
  /// first time its volume is above 0.
  static void loop(AudioSource& source, float volume);
  static void pitch(AudioSource& source, float pitch);
  static void pan(AudioSource& source, float pan);
};

}  // namespace fb
