#pragma once

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "sound/AudioClip.h"

namespace fb {

/// A source that plays a clip at a volume, a pitch and a pan, each of which may change while it
/// plays. Every start, stop and change goes to the engine's audio back end, which makes it heard.
class AudioSource : public Behaviour<AudioSource> {
 public:
  static ClassInfo describe() { return ClassInfo("AudioSource"); }

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  /// Starts the clip each time the source is enabled.
  bool playOnAwake = false;
  bool mute = false;

  float volume() const { return volume_; }
  /// Every call reaches the back end, even with the same value, so its records show each one.
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  /// The playback rate, kept from kMinPitch to kMaxPitch; like the volume, every call reaches
  /// the back end.
  void setPitch(float pitch);
  float pan() const { return pan_; }
  /// From -1 (left) to 1 (right).
  void setPan(float pan);
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;
  /// Starts the clip from its beginning. A source with no clip, or not enabled on an active
  /// object, plays nothing and writes an error line. `cue` is handed to the back end as is.
  void play(std::string_view cue = {});
  void stop();
  /// A looping clip sounds until stopped, another until its length has passed.
  bool isPlaying() const;
  int playCount() const { return plays_; }

  void onEnable() override;
  void onDisable() override;

 private:
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float pan_ = 0.0f;
  bool playing_ = false;
  double startedAt_ = 0.0;
  int plays_ = 0;
};

}  // namespace fb
