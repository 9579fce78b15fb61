#pragma once

#include <string_view>

#include "engine/Service.h"

namespace fb {

class AudioSource;
struct AudioClip;

/// What makes sources heard: the engine hands it every start, stop, volume, pitch and pan change
/// of every source. The window's mixer plays them; the silent one records them for tests and
/// headless runs. Calls come in game order, on the game's thread.
class AudioBackend : public Service {
 public:
  virtual ~AudioBackend();

  /// `source` starts `clip` from its beginning (again, when it was playing). `cue` names what
  /// the sound stands for in the game (a sound id), empty when the clip speaks for itself; it is
  /// for records and logs only.
  virtual void play(const AudioSource& source, const AudioClip& clip, std::string_view cue) = 0;
  virtual void stop(const AudioSource& source) = 0;
  virtual void setVolume(const AudioSource& source, float volume) = 0;
  /// The playback rate of a looping source while it plays (1 as recorded, 2 an octave up); a
  /// one-shot plays at the rate it started with.
  virtual void setPitch(const AudioSource& source, float pitch) = 0;
  /// Where the source sounds between the left (-1) and the right (1) speaker.
  virtual void setPan(const AudioSource& source, float pan) = 0;
};

}  // namespace fb
