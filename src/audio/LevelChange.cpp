/*
 * Filters per-frame level changes by comparing each new value with what the source holds now, so
 * slow drift still adds up: from 0.500, 0.504 is skipped and 0.512 is applied.
 */
#include "audio/LevelChange.h"

#include <cmath>

#include "sound/AudioSource.h"

namespace fb {

void LevelChange::volume(AudioSource& source, float volume) {
  const float now = source.volume();
  if (std::abs(volume - now) >= kVolumeStep || (volume == 0.0f && now != 0.0f)) {
    source.setVolume(volume);
  }
}

void LevelChange::loop(AudioSource& source, float volume) {
  if (volume > 0.0f && source.clip && !source.isPlaying()) {
    // Set before play, whatever the step, so the loop starts at its level.
    source.setVolume(volume);
    source.play();
    return;
  }
  LevelChange::volume(source, volume);
}

void LevelChange::pitch(AudioSource& source, float pitch) {
  if (std::abs(pitch - source.pitch()) >= kPitchStep) source.setPitch(pitch);
}

void LevelChange::pan(AudioSource& source, float pan) {
  if (std::abs(pan - source.pan()) >= kPanStep) source.setPan(pan);
}

}  // namespace fb
