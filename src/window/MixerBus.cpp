#include "window/MixerBus.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// A side fades out as the source moves to the other; the middle keeps both at full.
float sideGain(float pan, float side) {
  return std::clamp(1.0f + side * pan, 0.0f, 1.0f);
}
}  // namespace

MixerBus::MixerBus(int rate)
    : sum_(2 * kMaxFrames, 0.0f),
      release_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(rate, 1))))) {
  for (Voice& v : voices_) v.bus = this;
  Mix_SetPostMix(postMix, this);
}

MixerBus::~MixerBus() {
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
}

void MixerBus::start(int channel, const Mix_Chunk& sound, bool loop, float pitch, float pan,
                     float volume) {
  if (channel < 0 || channel >= kChannels) return;
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.frames = reinterpret_cast<const std::int16_t*>(sound.abuf);
  v.count = sound.alen / 4;
  v.resample = loop && v.count > 1;
  v.cursor = 0.0;
  v.fresh = true;
  setPitch(channel, pitch);
  setPan(channel, pan);
  setVolume(channel, volume);
  // The mixer takes every effect off a channel whose sound ends, so each play puts it on again.
  Mix_RegisterEffect(channel, effect, nullptr, &v);
}

void MixerBus::setPitch(int channel, float pitch) {
  if (channel < 0 || channel >= kChannels) return;
  voices_[static_cast<std::size_t>(channel)].rate.store(pitch, std::memory_order_relaxed);
}

void MixerBus::setPan(int channel, float pan) {
  if (channel < 0 || channel >= kChannels) return;
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.left.store(sideGain(pan, -1.0f), std::memory_order_relaxed);
  v.right.store(sideGain(pan, 1.0f), std::memory_order_relaxed);
}

void MixerBus::setVolume(int channel, float volume) {
  if (channel < 0 || channel >= kChannels) return;
  voices_[static_cast<std::size_t>(channel)].volume.store(std::clamp(volume, 0.0f, 1.0f),
                                                          std::memory_order_relaxed);
}

// The mixer hands a channel's next piece (the whole buffer, or up to a loop's wrap and then the
// rest) in order within one callback; the piece goes into the sum where it belongs in it.
void MixerBus::effect(int /*channel*/, void* stream, int bytes, void* voice) {
  auto& v = *static_cast<Voice*>(voice);
  v.bus->add(v, static_cast<std::int16_t*>(stream), bytes / 4);
}

void MixerBus::add(Voice& v, std::int16_t* out, int frames) {
  if (v.fresh || v.callback != callback_) {
    v.fresh = false;
    v.callback = callback_;
    v.offset = 0;
  }
  const float rate = v.rate.load(std::memory_order_relaxed);
  const float volume = v.volume.load(std::memory_order_relaxed);
  const float gl = v.left.load(std::memory_order_relaxed) * volume;
  const float gr = v.right.load(std::memory_order_relaxed) * volume;
  for (int k = 0; k < frames; ++k) {
    float l = out[2 * k];
    float r = out[2 * k + 1];
    if (v.resample) {
      const auto i = static_cast<std::uint32_t>(v.cursor);
      const float f = static_cast<float>(v.cursor - i);
      const std::uint32_t j = i + 1 < v.count ? i + 1 : 0;
      l = v.frames[2 * i] + (v.frames[2 * j] - v.frames[2 * i]) * f;
      r = v.frames[2 * i + 1] + (v.frames[2 * j + 1] - v.frames[2 * i + 1]) * f;
      v.cursor = std::fmod(v.cursor + rate, static_cast<double>(v.count));
    }
    const std::size_t at = v.offset + static_cast<std::size_t>(k);
    if (at < kMaxFrames) {
      sum_[2 * at] += l * gl;
      sum_[2 * at + 1] += r * gr;
    }
    out[2 * k] = 0;
    out[2 * k + 1] = 0;
  }
  v.offset += static_cast<std::size_t>(frames);
}

// A peak limiter with no look-ahead: the gain drops at once to hold a peak at the ceiling and
// comes back over the release time, so no sample leaves louder than the ceiling.
void MixerBus::postMix(void* data, Uint8* stream, int bytes) {
  auto& bus = *static_cast<MixerBus*>(data);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t frames = std::min(static_cast<std::size_t>(bytes) / 4, kMaxFrames);
  for (std::size_t k = 0; k < frames; ++k) {
    float& l = bus.sum_[2 * k];
    float& r = bus.sum_[2 * k + 1];
    l *= kMasterGain;
    r *= kMasterGain;
    const float peak = std::max(std::abs(l), std::abs(r));
    bus.envelope_ = std::max(peak, bus.envelope_ * bus.release_);
    const float gain = bus.envelope_ > kCeiling ? kCeiling / bus.envelope_ : 1.0f;
    // What the mixer put there itself (a channel without the effect) is added as it was.
    out[2 * k] = static_cast<std::int16_t>(std::clamp(out[2 * k] + l * gain, -32768.0f, 32767.0f));
    out[2 * k + 1] =
        static_cast<std::int16_t>(std::clamp(out[2 * k + 1] + r * gain, -32768.0f, 32767.0f));
    l = 0.0f;
    r = 0.0f;
  }
  ++bus.callback_;
}

}  // namespace fb
