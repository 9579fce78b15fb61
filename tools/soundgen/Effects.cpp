/*
 * Builds short sounds by mixing tones, noise and struck bells into a buffer of fixed length. A
 * part that needs its own colour is filtered before it is mixed in, while a filter run on the
 * buffer shapes what is already there, so the order of mix and run matters. The table in `all`
 * pairs names with these makers, using small lambdas to fix arguments such as a seed or a list of
 * notes.
 */
#include "Effects.h"

#include <cstdint>
#include <initializer_list>

#include "Filter.h"
#include "Noise.h"
#include "Synth.h"
#include "Voice.h"

namespace soundgen {

namespace {
constexpr int kRate = Effects::kRate;

Sound click() {
  Sound out(kRate, 0.05);
  out.mix(Synth::tone(kRate, {.freq = 1900, .seconds = 0.05, .envelope = {0.0005, 0.006, 0.005}}),
          0.0);
  Sound tick = Synth::noise(kRate, 0.01, 11, {0.0002, 0.002, 0.002});
  // Filtered alone: this high-pass would also thin the 1900 Hz tone, which lies below its cutoff.
  Filter::highPass(kRate, 3000).run(tick);
  out.mix(tick, 0.0, 0.6f);
  out.normalize(0.7f);
  return out;
}

// A dull thump, the rattle of bodywork and a few struck panels, different for each seed.
Sound crash(std::uint32_t seed) {
  Sound out(kRate, 1.1);
  Sound body = Synth::noise(kRate, 1.1, seed, {0.002, 0.22, 0.1});
  Filter::lowPass(kRate, 1600).run(body);
  out.mix(body, 0.0);
  out.mix(Synth::tone(kRate,
                      {.freq = 75, .seconds = 0.5, .envelope = {0.002, 0.12, 0.05}, .endFreq = 38}),
          0.0, 0.9f);
  // Pitches and debris timing come from their own stream: seeds 1, 2 and 3 start it at 8, 15 and
  // 22.
  Noise pick(seed * 7 + 1);
  for (int i = 0; i < 4; ++i) {
    // A draw of -1 gives 400 Hz, 0 gives 1500 Hz and 1 gives 2600 Hz.
    const double freq = 400.0 + 1100.0 * (pick.next() + 1.0);
    out.mix(Synth::bell(kRate, freq, 0.9, 0.3), 0.01 * i, 0.15f);
  }
  Sound debris = Synth::noise(kRate, 0.4, seed + 100, {0.001, 0.08, 0.05});
  Filter::bandPass(kRate, 2500, 0.8).run(debris);
  // Uses the draw after the four pitches, so another draw above would move the debris. Draws from
  // -1 to 1 start it between 0.12 and 0.2 s.
  out.mix(debris, 0.12 + 0.04 * (pick.next() + 1.0), 0.5f);
  out.normalize(0.9f);
  return out;
}

// Two reedy notes a third apart, as a bus's twin horn sounds.
Sound horn() {
  Sound out(kRate, 0.9);
  // 392 / 311.1 is 1.26, or four semitones.
  for (double freq : {311.1, 392.0}) {
    out.mix(Synth::tone(kRate, {.freq = freq,
                                .seconds = 0.9,
                                .wave = Wave::Saw,
                                .envelope = {0.02, 0.0, 0.08},
                                .vibratoHz = 5.5,
                                .vibratoDepth = 0.004}),
            0.0, 0.5f);
  }
  Filter::lowPass(kRate, 2200, 1.2).run(out);
  out.normalize(0.8f);
  return out;
}

// Air let out of the door rams, then the door's clunk as it stops.
Sound doorHiss() {
  Sound out(kRate, 1.0);
  Sound hiss = Synth::noise(kRate, 0.85, 21, {0.04, 0.45, 0.15});
  Filter::bandPass(kRate, 3200, 0.7).run(hiss);
  out.mix(hiss, 0.0);
  // Starts at 0.86 s, just after the hiss's 0.85 s, and ends at 0.98 s, inside the buffer.
  out.mix(Synth::tone(
              kRate, {.freq = 95, .seconds = 0.12, .envelope = {0.001, 0.03, 0.02}, .endFreq = 60}),
          0.86, 0.8f);
  Sound clack = Synth::noise(kRate, 0.04, 22, {0.0005, 0.008, 0.01});
  Filter::highPass(kRate, 1500).run(clack);
  out.mix(clack, 0.86, 0.4f);
  out.normalize(0.7f);
  return out;
}

// The sharp release of a pressure brake: a burst of high air, then a longer sigh.
Sound brakeHiss() {
  Sound out(kRate, 1.2);
  Sound burst = Synth::noise(kRate, 1.2, 31, {0.003, 0.3, 0.2});
  Filter::highPass(kRate, 1800).run(burst);
  Sound sigh = Synth::noise(kRate, 1.2, 32, {0.01, 0.5, 0.2});
  Filter::bandPass(kRate, 5000, 1.5).run(sigh);
  out.mix(burst, 0.0);
  out.mix(sigh, 0.0, 0.6f);
  out.normalize(0.75f);
  return out;
}

Sound countdownBeep() {
  Sound out = Synth::tone(
      kRate, {.freq = 880, .seconds = 0.16, .wave = Wave::Square, .envelope = {0.003, 0.0, 0.03}});
  // Of the square's odd harmonics this keeps the third, at 2640 Hz, and weakens those from the
  // fifth, 4400 Hz, upwards.
  Filter::lowPass(kRate, 3000).run(out);
  out.normalize(0.6f);
  return out;
}

// Strikes the notes `spacing` seconds apart and lets each ring until the buffer ends: two notes
// 0.07 s apart in 0.55 s last 0.55 and 0.48 s. The last note must start before `seconds`, or its
// length drops to zero or below.
Sound bells(std::initializer_list<int> notes, double spacing, double seconds, double ring) {
  Sound out(kRate, seconds);
  double at = 0.0;
  for (int note : notes) {
    out.mix(Synth::bell(kRate, Synth::note(note), seconds - at, ring), at);
    at += spacing;
  }
  out.normalize(0.7f);
  return out;
}

// Times are in seconds from the start of the tune, not beats.
struct Note {
  int midi;
  double at;
  double seconds;
};

// Places each note at its own time, so notes that share `at` sound as a chord. It doesn't set the
// final level; callers do that after mixing in the other parts.
Sound melody(std::initializer_list<Note> notes, Wave wave, double seconds, double ring) {
  Sound out(kRate, seconds);
  for (const Note& n : notes) {
    out.mix(Synth::tone(kRate, {.freq = Synth::note(n.midi),
                                .seconds = n.seconds,
                                .wave = wave,
                                .envelope = {0.005, ring, 0.04}}),
            n.at, 0.4f);
  }
  return out;
}

// A rising fanfare that lands on a held major chord.
Sound levelComplete() {
  // The last four notes start together at 1.1 s and hold for 1.3 s, which fills the 2.4 s exactly.
  Sound out = melody({{72, 0.0, 0.12},
                      {76, 0.12, 0.12},
                      {79, 0.24, 0.12},
                      {84, 0.36, 0.36},
                      {79, 0.72, 0.12},
                      {84, 0.84, 0.24},
                      {72, 1.1, 1.3},
                      {76, 1.1, 1.3},
                      {79, 1.1, 1.3},
                      {84, 1.1, 1.3}},
                     Wave::Square, 2.4, 0.8);
  // Softens the square lead only, since the bass is mixed in afterwards.
  Filter::lowPass(kRate, 3500).run(out);
  out.mix(
      melody({{48, 0.0, 0.36}, {43, 0.36, 0.36}, {48, 0.72, 0.36}, {36, 1.1, 1.3}, {48, 1.1, 1.3}},
             Wave::Triangle, 2.4, 0.6),
      0.0, 1.5f);
  out.normalize(0.8f);
  return out;
}

// Three steps down and a last note that sags, the way a game says "not this time".
Sound levelFailed() {
  Sound out = melody({{67, 0.0, 0.3}, {66, 0.3, 0.3}, {65, 0.6, 0.3}}, Wave::Saw, 2.0, 0.0);
  // Made outside melody, which offers no glide or vibrato. It slides to 0.94 of its pitch, about a
  // semitone down, and ends with the buffer: 0.9 + 1.1 = 2.0 s.
  out.mix(Synth::tone(kRate, {.freq = Synth::note(64),
                              .seconds = 1.1,
                              .wave = Wave::Saw,
                              .envelope = {0.005, 0.6, 0.2},
                              .endFreq = Synth::note(64) * 0.94,
                              .vibratoHz = 5.0,
                              .vibratoDepth = 0.01}),
          0.9, 0.4f);
  Filter::lowPass(kRate, 1500).run(out);
  out.mix(melody({{43, 0.0, 0.9}, {40, 0.9, 1.1}}, Wave::Triangle, 2.0, 0.8), 0.0, 1.2f);
  out.normalize(0.75f);
  return out;
}

Sound voice(std::uint32_t seed, int syllables, double pitch, double glide) {
  return Voice::babble(kRate, seed, syllables, pitch, glide);
}
}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<Recipe>& Effects::all() {
  static const std::vector<Recipe> recipes{
      {"click", click},
      {"crash_1", [] { return crash(1); }},
      {"crash_2", [] { return crash(2); }},
      {"crash_3", [] { return crash(3); }},
      {"horn", horn},
      {"door_hiss", doorHiss},
      {"brake_hiss", brakeHiss},
      {"countdown_beep", countdownBeep},
      {"coin_1",
       [] {
         return bells({83, 88}, 0.07, 0.55, 0.25);
       }},
      {"coin_2",
       [] {
         return bells({81, 86}, 0.07, 0.55, 0.25);
       }},
      {"checkpoint_chime",
       [] {
         return bells({84, 88, 91, 96}, 0.1, 1.0, 0.35);
       }},
      {"last_stop_bell",
       [] {
         return bells({76, 72}, 0.45, 1.5, 0.5);
       }},
      {"level_complete", levelComplete},
      {"level_failed", levelFailed},
      {"boarding_voice_1", [] { return voice(101, 3, 240, 1.15); }},
      {"boarding_voice_2", [] { return voice(102, 4, 230, 1.2); }},
      {"boarding_voice_3", [] { return voice(103, 3, 250, 1.1); }},
      {"pickup_voice_1", [] { return voice(201, 4, 200, 1.0); }},
      {"pickup_voice_2", [] { return voice(202, 5, 210, 1.05); }},
      {"unboarding_voice_1", [] { return voice(301, 2, 260, 0.8); }},
      {"unboarding_voice_2", [] { return voice(302, 3, 250, 0.8); }},
  };
  return recipes;
}

}  // namespace soundgen
