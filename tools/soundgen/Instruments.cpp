/*
 * Makes one note or drum hit per call from tones, noise and bells, at the rate given to the
 * object. Each call returns a fresh sound and changes nothing in the object, so the caller chooses
 * where to place it and how loud. The noise drums take a seed, so that repeated hits need not be
 * identical.
 */
#include "Instruments.h"

#include "Filter.h"
#include "Synth.h"

namespace soundgen {

Sound Instruments::kick() const {
  return Synth::tone(
      rate_, {.freq = 120, .seconds = 0.25, .envelope = {0.001, 0.09, 0.03}, .endFreq = 45});
}

Sound Instruments::snare(std::uint32_t seed) const {
  Sound out = Synth::noise(rate_, 0.2, seed, {0.001, 0.06, 0.03});
  Filter::bandPass(rate_, 1800, 0.8).run(out);
  out.mix(Synth::tone(rate_, {.freq = 180, .seconds = 0.1, .envelope = {0.001, 0.03, 0.02}}), 0.0,
          0.5f);
  return out;
}

Sound Instruments::hat(std::uint32_t seed, float loudness) const {
  Sound out = Synth::noise(rate_, 0.05, seed, {0.0005, 0.012, 0.01});
  Filter::highPass(rate_, 3500).run(out);
  // A silent buffer of the same length, used because mix is what applies the gain.
  Sound quiet(rate_, 0.05);
  quiet.mix(out, 0.0, loudness);
  return quiet;
}

Sound Instruments::bass(int midi, double seconds) const {
  return Synth::tone(rate_, {.freq = Synth::note(midi),
                             .seconds = seconds,
                             .wave = Wave::Triangle,
                             .envelope = {0.005, 0.4, 0.04}});
}

Sound Instruments::pad(int midi, double seconds) const {
  Sound out(rate_, seconds);
  // The second saw is 0.4% sharp: against 440 Hz it is 441.76 Hz, a slow beat of 1.76 a second.
  for (double detune : {1.0, 1.004}) {
    out.mix(Synth::tone(rate_, {.freq = Synth::note(midi) * detune,
                                .seconds = seconds,
                                .wave = Wave::Saw,
                                .envelope = {0.15, 0.0, 0.3}}),
            0.0, 0.5f);
  }
  Filter::lowPass(rate_, 1100).run(out);
  return out;
}

Sound Instruments::pluck(int midi, double seconds) const {
  Sound out = Synth::tone(rate_, {.freq = Synth::note(midi),
                                  .seconds = seconds,
                                  .wave = Wave::Square,
                                  .envelope = {0.003, 0.12, 0.03}});
  Filter::lowPass(rate_, 2400).run(out);
  return out;
}

Sound Instruments::chime(int midi, double seconds) const {
  return Synth::bell(rate_, Synth::note(midi), seconds, 0.5);
}

}  // namespace soundgen
