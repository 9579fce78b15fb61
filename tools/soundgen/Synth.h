#pragma once

#include <cstdint>

#include "Sound.h"

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle };

/// Loudness over a sound: a linear rise over `attack`, an exponential fall with time constant
/// `decay` (0 holds), and a linear fade over the last `release` seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double release = 0.01;
};

/// One oscillator note, optionally gliding to `endFreq` and with vibrato.
struct Tone {
  double freq = 440.0;
  double seconds = 0.5;
  Wave wave = Wave::Sine;
  Envelope envelope{};
  double endFreq = 0.0;  // 0: no glide
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  float gain = 1.0f;
};

/// The oscillators and noise every recipe is made of.
class Synth {
 public:
  static Sound tone(int rate, const Tone& tone);
  static Sound noise(int rate, double seconds, std::uint32_t seed, Envelope envelope);
  /// Struck metal: inharmonic partials, the higher ones dying sooner.
  static Sound bell(int rate, double freq, double seconds, double decay);
  static void shape(Sound& sound, Envelope envelope);
  /// The frequency of a MIDI note number (69 is A 440 Hz).
  static double note(int midi);

 private:
  static double wave(Wave wave, double phase, double step);
};

}  // namespace soundgen
