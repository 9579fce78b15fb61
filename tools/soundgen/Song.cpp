/*
 * Mixes notes into a buffer longer than the loop; finish folds and scales a copy, leaving the mix
 * itself unfolded.
 */
#include "Song.h"

namespace soundgen {

Song::Song(int rate, double bpm, int bars)
    : bpm_(bpm), bars_(bars), mix_(rate, bars * 4 * 60.0 / bpm + kTail) {}

void Song::add(const Sound& note, double at, float gain) {
  mix_.mix(note, at * beat(), gain);
}

Sound Song::finish(float peak) {
  Sound out = mix_;
  out.foldLoop(bars_ * 4 * beat());
  out.normalize(peak);
  return out;
}

}  // namespace soundgen
