/*
 * Writes each audio call into a fixed ring of records instead of playing it. Every call goes
 * through `add`, which claims the next slot and fills the common fields; the caller then sets what
 * is particular to its kind.
 */
#include "sound/SilentAudioBackend.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "sound/AudioClip.h"
#include "sound/AudioSource.h"

namespace fb {

// Text past 47 bytes is dropped, so the length fits its 8-bit field.
void SilentAudioBackend::Name::assign(std::string_view text) {
  size_ = static_cast<std::uint8_t>(std::min(text.size(), kMax));
  std::copy_n(text.begin(), size_, text_.begin());
}

SilentAudioBackend::SilentAudioBackend(const Clock& clock) : clock_(clock), ring_(kKeep) {}

SilentAudioBackend::Record& SilentAudioBackend::add(Record::Kind kind, const AudioSource& source) {
  // The serial keeps counting while the slot wraps: serial 2048 overwrites slot 0.
  Record& r = ring_[next_++ % kKeep];
  r.kind = kind;
  r.time = clock_.unscaledTime();
  r.source.assign(source.gameObject().name());
  // Slots are reused, so without this a stop could show the clip of an older play.
  r.clip.assign({});
  r.cue.assign({});
  r.value = 0.0f;
  return r;
}

void SilentAudioBackend::play(const AudioSource& source, const AudioClip& clip,
                              std::string_view cue) {
  Record& r = add(Record::Kind::Play, source);
  r.clip.assign(clip.name);
  r.cue.assign(cue);
}

void SilentAudioBackend::stop(const AudioSource& source) {
  add(Record::Kind::Stop, source);
}

void SilentAudioBackend::setVolume(const AudioSource& source, float volume) {
  add(Record::Kind::Volume, source).value = volume;
}

void SilentAudioBackend::setPitch(const AudioSource& source, float pitch) {
  add(Record::Kind::Pitch, source).value = pitch;
}

void SilentAudioBackend::setPan(const AudioSource& source, float pan) {
  add(Record::Kind::Pan, source).value = pan;
}

}  // namespace fb
