#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/AudioBackend.h"
#include "window/MixerBus.h"

struct Mix_Chunk;

namespace fb {

class Log;

/// Makes the game's sources heard through SDL_mixer: each source plays on a mixer channel of its
/// own, at its volume and pan, looping when it loops, a looping one at its pitch, all summed
/// under a limiter so nothing clips (`MixerBus`, on a 16-bit stereo device; on another, plain
/// SDL_mixer, without pitch and pan). Clips are read from their WAV files the first time they
/// play and kept. Without a sound device it plays on SDL's dummy driver, which hears nothing, so
/// the game runs the same.
class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = MixerBus::kChannels;

  /// nullptr, with the reason in the log, when not even the dummy driver opens.
  static std::unique_ptr<MixerAudioBackend> open(Log& log);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void play(const AudioSource& source, const AudioClip& clip, std::string_view cue) override;
  void stop(const AudioSource& source) override;
  void setVolume(const AudioSource& source, float volume) override;
  void setPitch(const AudioSource& source, float pitch) override;
  void setPan(const AudioSource& source, float pan) override;
  /// Holds every sound where it is, or lets them all go on (another program has the screen).
  void pause(bool paused);

 private:
  explicit MixerAudioBackend(Log& log) : log_(log) {}
  Mix_Chunk* chunk(const AudioClip& clip);
  int channelOf(const AudioSource& source) const;
  int freeChannel() const;

  Log& log_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  // Sources are only compared by address, never followed: a source stops (and leaves) before
  // it is destroyed.
  std::vector<const AudioSource*> owners_ = std::vector<const AudioSource*>(kChannels, nullptr);
  std::unique_ptr<MixerBus> bus_;  // absent when the device is not 16-bit stereo
};

}  // namespace fb
