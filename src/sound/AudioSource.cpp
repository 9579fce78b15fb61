#include "sound/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "sound/AudioBackend.h"

namespace fb {

void AudioSource::setVolume(float volume) {
  volume_ = volume;
  Engine::current().service<AudioBackend>().setVolume(*this, volume);
}

// Anything that is not a number reads as the neutral value, so a bad feed cannot reach the mixer.
void AudioSource::setPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
  Engine::current().service<AudioBackend>().setPitch(*this, pitch_);
}

void AudioSource::setPan(float pan) {
  pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  Engine::current().service<AudioBackend>().setPan(*this, pan_);
}

void AudioSource::play(std::string_view cue) {
  Engine& engine = Engine::current();
  if (!clip || !isActiveAndEnabled()) {
    const char* why = clip ? " is not enabled on an active object" : " has no clip";
    engine.log().error("AudioSource " + gameObject().name() + why + ": nothing plays");
    return;
  }
  playing_ = true;
  startedAt_ = engine.clock().unscaledTime();
  ++plays_;
  engine.service<AudioBackend>().play(*this, *clip, cue);
}

void AudioSource::stop() {
  playing_ = false;
  Engine::current().service<AudioBackend>().stop(*this);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  return loop || Engine::current().clock().unscaledTime() < startedAt_ + clip->length;
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

// A source that goes away must not keep sounding in the mixer.
void AudioSource::onDisable() {
  if (isPlaying()) stop();
  playing_ = false;
}

}  // namespace fb
