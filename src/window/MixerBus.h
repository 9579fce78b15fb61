#pragma once

#include <SDL_stdinc.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace fb {

/// The audio thread's side of the game's mixer: SDL_mixer has neither pitch nor a pan that never
/// allocates, and it adds its channels up by cutting what goes past full scale. So each playing
/// channel carries an effect that reads the clip at the source's rate (a looping source; a
/// one-shot keeps its own), weighs the two sides and the volume, and adds the result into a sum
/// of its own, handing SDL_mixer silence; after all channels a limiter brings the sum under
/// `kCeiling` and writes it out. The game thread hands over the rate, pan and volume through
/// atomics: no lock and no allocation on the audio thread. Works on 16-bit stereo devices.
class MixerBus {
 public:
  static constexpr int kChannels = 32;
  /// The most frames one callback may ask for; past them a buffer is silent.
  static constexpr std::size_t kMaxFrames = 16384;
  /// The loudest the sum is let out: 1 dBFS under full scale.
  static constexpr float kCeiling = 0.89f * 32768.0f;
  /// The whole mix's level before the limiter: room for the game's sounds to pile up (music,
  /// engine, traffic and a few one-shots at once) before it has to act.
  static constexpr float kMasterGain = 0.6f;
  /// How fast the limiter lets go once the peak has passed.
  static constexpr float kReleaseSeconds = 0.25f;

  explicit MixerBus(int rate);
  ~MixerBus();
  MixerBus(const MixerBus&) = delete;
  MixerBus& operator=(const MixerBus&) = delete;

  /// The game thread's, while `channel` plays nothing (so its voice has no effect reading it);
  /// the effect goes on under the mixer's lock, so the first buffer goes through it.
  void start(int channel, const Mix_Chunk& sound, bool loop, float pitch, float pan, float volume);
  void setPitch(int channel, float pitch);
  void setPan(int channel, float pan);
  void setVolume(int channel, float volume);

 private:
  struct Voice {
    MixerBus* bus = nullptr;
    const std::int16_t* frames = nullptr;  // the clip as the mixer converted it
    std::uint32_t count = 0;
    bool resample = false;
    std::atomic<float> rate{1.0f};
    std::atomic<float> left{1.0f};
    std::atomic<float> right{1.0f};
    std::atomic<float> volume{1.0f};
    // The audio thread's alone once playing.
    double cursor = 0.0;
    bool fresh = false;          // set at each start: its count begins with the next callback
    std::uint32_t callback = 0;  // the callback its `offset` counts within
    std::size_t offset = 0;
  };

  static void effect(int channel, void* stream, int bytes, void* voice);
  static void postMix(void* bus, Uint8* stream, int bytes);
  void add(Voice& v, std::int16_t* out, int frames);

  std::array<Voice, kChannels> voices_;
  std::vector<float> sum_;
  std::uint32_t callback_ = 0;
  float envelope_ = 0.0f;
  float release_;
};

}  // namespace fb
