/*
 * Builds sounds sample by sample from oscillators and seeded noise. A tone steps a phase from 0 to
 * 1 through the waveform, then has its loudness shaped in place; noise takes the same last step. A
 * bell is a sum of such sine tones, each with its own decay.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace soundgen {

namespace {
// Rounds the corners of a stepped wave so high notes do not alias into a buzz.
double blep(double t, double dt) {
  // Both branches are a parabola one phase step wide: just after the jump it climbs from -1 to 0,
  // just before it from 0 to 1. Elsewhere the wave is untouched.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double Synth::wave(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    // The square jumps up at phase 0 and down at 0.5, so the second correction is shifted half a
    // cycle and subtracted.
    case Wave::Square:
      return (phase < 0.5 ? 1.0 : -1.0) + blep(phase, step) -
             blep(std::fmod(phase + 0.5, 1.0), step);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - blep(phase, step);
    case Wave::Triangle:
      // A triangle has no jumps, so it needs no correction.
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
  }
  return 0.0;
}

Sound Synth::tone(int rate, const Tone& t) {
  Sound out(rate, t.seconds);
  const double end = t.endFreq > 0.0 ? t.endFreq : t.freq;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / rate;
    // The glide covers equal ratios in equal times: from 220 to 880 Hz it passes 440 halfway.
    double freq = t.freq * std::pow(end / t.freq, time / t.seconds);
    freq *= 1.0 + t.vibratoDepth * std::sin(2.0 * std::numbers::pi * t.vibratoHz * time);
    const double step = freq / rate;
    out[i] = static_cast<float>(wave(t.wave, phase, step)) * t.gain;
    // Adding up steps, rather than computing phase from time, keeps the wave continuous while
    // glide and vibrato change the frequency.
    phase = std::fmod(phase + step, 1.0);
  }
  shape(out, t.envelope);
  return out;
}

Sound Synth::noise(int rate, double seconds, std::uint32_t seed, Envelope envelope) {
  Sound out(rate, seconds);
  Noise noise(seed);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = noise.next();
  shape(out, envelope);
  return out;
}

Sound Synth::bell(int rate, double freq, double seconds, double decay) {
  constexpr std::array<double, 4> kRatios{1.0, 2.76, 5.4, 8.93};
  constexpr std::array<float, 4> kGains{1.0f, 0.5f, 0.25f, 0.12f};
  Sound out(rate, seconds);
  for (std::size_t p = 0; p < kRatios.size(); ++p) {
    const double partial = freq * kRatios[p];
    // The ratios ascend, so the first partial at or above half the rate ends the loop. At rate
    // 11025, a 2000 Hz bell keeps just its fundamental, as 5520 exceeds 5512.5.
    if (partial >= rate / 2.0) break;
    const Envelope envelope{0.002, decay / (1.0 + static_cast<double>(p)), 0.02};
    out.mix(tone(rate, {.freq = partial, .seconds = seconds, .envelope = envelope}), 0.0,
            kGains[p]);
  }
  return out;
}

void Synth::shape(Sound& sound, Envelope e) {
  const double length = static_cast<double>(sound.size()) / sound.rate();
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) / sound.rate();
    double gain = e.attack > 0.0 ? std::min(1.0, t / e.attack) : 1.0;
    if (e.decay > 0.0) gain *= std::exp(-t / e.decay);
    if (e.release > 0.0) gain *= std::clamp((length - t) / e.release, 0.0, 1.0);
    sound[i] *= static_cast<float>(gain);
  }
}

double Synth::note(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundgen
