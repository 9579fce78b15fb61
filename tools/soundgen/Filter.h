#pragma once

#include "Sound.h"

namespace soundgen {

/// A two-pole filter (the audio cookbook's biquads), run over a whole sound in place.
class Filter {
 public:
  static Filter lowPass(int rate, double cutoff, double q = 0.707);
  static Filter highPass(int rate, double cutoff, double q = 0.707);
  /// Peak gain 1 at `centre`: the resonances that make blips sound like vowels.
  static Filter bandPass(int rate, double centre, double q);

  void run(Sound& sound);

 private:
  Filter(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
};

}  // namespace soundgen
