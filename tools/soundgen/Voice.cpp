/*
 * Plans a run of syllables from the seed, then renders each as a gliding saw buzz passed through
 * two band filters, one per vowel resonance. The clip is sized from the plan before any mixing,
 * because mixing cuts what runs past the end. Scaling comes last, once all layers are summed.
 */
#include "Voice.h"

#include <array>
#include <cmath>
#include <vector>

#include "Filter.h"
#include "Noise.h"
#include "Synth.h"

namespace soundgen {

namespace {
struct Vowel {
  double first;
  double second;
};

// Rough formant pairs of a, e, i, o and u.
constexpr std::array<Vowel, 5> kVowels{
    {{800, 1200}, {450, 1900}, {320, 2300}, {520, 900}, {360, 800}}};
constexpr double kGap = 0.025;

struct Syllable {
  Vowel vowel;
  double seconds;
  double pitch;
  double endPitch;
};

std::vector<Syllable> plan(std::uint32_t seed, int syllables, double pitch, double glide) {
  // Each syllable takes four draws in a fixed order: pitch, vowel, length, end pitch. Adding or
  // reordering draws changes what a given seed says.
  Noise pick(seed);
  std::vector<Syllable> out;
  for (int s = 0; s < syllables; ++s) {
    // Runs from 0 to 1 over the syllables, and a single one avoids dividing by zero. With three
    // syllables and a glide of 4, the base pitch is multiplied by 1, 2 and 4.
    const double along = syllables > 1 ? static_cast<double>(s) / (syllables - 1) : 0.0;
    const double f0 = pitch * std::pow(glide, along) * (1.0 + 0.1 * pick.next());
    const Vowel vowel = kVowels[static_cast<std::size_t>(pick.pick(5))];
    const double seconds = 0.08 + 0.03 * (pick.next() + 1.0);
    out.push_back({vowel, seconds, f0, f0 * (1.0 + 0.08 * pick.next())});
  }
  return out;
}
}  // namespace

Sound Voice::babble(int rate, std::uint32_t seed, int syllables, double pitch, double glide) {
  const std::vector<Syllable> parts = plan(seed, syllables, pitch, glide);
  double length = 0.02;
  for (const Syllable& s : parts) length += s.seconds + kGap;
  Sound out(rate, length);
  double at = 0.0;
  for (const Syllable& s : parts) {
    Sound buzz = Synth::tone(rate, {.freq = s.pitch,
                                    .seconds = s.seconds,
                                    .wave = Wave::Saw,
                                    .envelope = {0.012, 0.0, 0.03},
                                    .endFreq = s.endPitch,
                                    .vibratoHz = 7.0,
                                    .vibratoDepth = 0.01});
    // Each filter works on its own copy, so the plain buzz remains for the faint layer below.
    Sound first = buzz;
    Sound second = buzz;
    Filter::bandPass(rate, s.vowel.first, 5.0).run(first);
    Filter::bandPass(rate, s.vowel.second, 6.0).run(second);
    out.mix(first, at);
    out.mix(second, at, 0.5f);
    out.mix(buzz, at, 0.04f);
    at += s.seconds + kGap;
  }
  out.normalize(0.7f);
  return out;
}

}  // namespace soundgen
