#pragma once

#include <cstdint>

#include "Sound.h"

namespace soundgen {

/// Made-up speech for the passengers: a buzz of a pitch shaped by two vowel resonances, a few
/// syllables long, so it reads as talk without saying anything.
class Voice {
 public:
  /// `glide` is how the pitch moves from the first syllable to the last (above 1 rises, as a
  /// greeting does; below 1 falls, as a goodbye does).
  static Sound babble(int rate, std::uint32_t seed, int syllables, double pitch, double glide);
};

}  // namespace soundgen
