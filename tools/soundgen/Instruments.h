#pragma once

#include <cstdint>

#include "Sound.h"

namespace soundgen {

/// The voices of the music loops: a drum kit and a few pitched voices, each one note long.
class Instruments {
 public:
  explicit Instruments(int rate) : rate_(rate) {}

  Sound kick() const;
  Sound snare(std::uint32_t seed) const;
  Sound hat(std::uint32_t seed, float loudness) const;
  Sound bass(int midi, double seconds) const;
  /// A soft, slow chord voice: two slightly detuned saws.
  Sound pad(int midi, double seconds) const;
  /// A short plucked square, for arpeggios and leads.
  Sound pluck(int midi, double seconds) const;
  Sound chime(int midi, double seconds) const;

 private:
  int rate_;
};

}  // namespace soundgen
