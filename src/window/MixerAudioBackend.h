#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/AudioBackend.h"

struct Mix_Chunk;

namespace fb {

class Log;

/// Makes the game's sources heard through SDL_mixer: each source plays on a mixer channel of its
/// own, at its volume and pan, looping when it loops, a looping one at its pitch. SDL_mixer has
/// neither pitch nor a pan that never allocates, so an effect on each playing channel does both:
/// it reads the clip's own samples at the source's rate and weighs the two sides, with what it
/// needs handed over through atomics (no lock, no allocation on the audio thread). Clips are
/// read from their WAV files the first time they play and kept. Without a sound device it plays on
/// SDL's dummy driver, which hears nothing, so the game runs the same.
class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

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

  /// What a channel's effect reads: the clip's frames (16-bit stereo, as the mixer converted
  /// them), set at each play before the effect is registered, and the rate and side gains,
  /// which the game changes at any time.
  struct Voice {
    const std::int16_t* frames = nullptr;
    std::uint32_t count = 0;
    bool resample = false;
    double cursor = 0.0;  // the audio thread's alone once playing
    std::atomic<float> rate{1.0f};
    std::atomic<float> left{1.0f};
    std::atomic<float> right{1.0f};
  };

 private:
  explicit MixerAudioBackend(Log& log) : log_(log) {}
  Mix_Chunk* chunk(const AudioClip& clip);
  int channelOf(const AudioSource& source) const;
  int freeChannel() const;
  void startVoice(int channel, const Mix_Chunk& sound, const AudioSource& source);

  Log& log_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  // Sources are only compared by address, never followed: a source stops (and leaves) before
  // it is destroyed.
  std::vector<const AudioSource*> owners_ = std::vector<const AudioSource*>(kChannels, nullptr);
  std::array<Voice, kChannels> voices_;
  bool shapes_ = false;  // the device's format is one the effect reads (16-bit stereo)
};

}  // namespace fb
