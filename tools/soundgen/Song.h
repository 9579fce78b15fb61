#pragma once

#include "Sound.h"

namespace soundgen {

/// A music loop being written: bars of four beats at a tempo, notes placed by beat. Notes that
/// ring past the last bar wrap onto the first, so the loop has no seam.
class Song {
 public:
  Song(int rate, double bpm, int bars);

  double beat() const { return 60.0 / bpm_; }
  int bars() const { return bars_; }
  void add(const Sound& note, double beat, float gain);
  /// The finished loop, its loudest sample at `peak`.
  Sound finish(float peak);

 private:
  static constexpr double kTail = 2.0;  // seconds a note may ring past the end

  double bpm_;
  int bars_;
  Sound mix_;
};

}  // namespace soundgen
