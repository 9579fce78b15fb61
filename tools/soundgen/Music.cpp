/*
 * Composes three loops by adding single notes to a Song, part by part, and finishing it once the
 * parts are in. A progression gives one chord a bar; pads, bass, arpeggio and lead take their
 * pitches from it, so changing a chord moves them together. Positions passed to the song count
 * beats from its start, four to a bar, while note lengths are in seconds, hence the products with
 * `beat()`. Random choices use fixed seeds.
 */
#include "Music.h"

#include <array>

#include "Instruments.h"
#include "Noise.h"
#include "Song.h"

namespace soundgen {

namespace {
constexpr int kRate = Music::kRate;

struct Chord {
  int root;  // MIDI, around middle C
  bool minor = false;
};
using Progression = std::array<Chord, 8>;
using Triad = std::array<int, 3>;

// {69, true} gives 69, 72, 76; without the flag the middle note would be 73.
Triad triad(Chord c) {
  return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

// Looks up one chord per bar without a bounds check, so a song may have at most the eight bars of
// a Progression. The other chord parts rely on this too.
void pads(Song& song, const Instruments& in, const Progression& chords, float gain) {
  for (int bar = 0; bar < song.bars(); ++bar) {
    for (int note : triad(chords[static_cast<std::size_t>(bar)])) {
      song.add(in.pad(note, 4 * song.beat()), bar * 4.0, gain);
    }
  }
}

// Eighth notes around each bar's root, two octaves down; `offsets` is the bar's pattern.
void bassLine(Song& song, const Instruments& in, const Progression& chords,
              const std::array<int, 8>& offsets, float gain) {
  for (int bar = 0; bar < song.bars(); ++bar) {
    const int root = chords[static_cast<std::size_t>(bar)].root - 24;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      song.add(in.bass(root + offsets[i], 0.5 * song.beat()), bar * 4.0 + 0.5 * i, gain);
    }
  }
}

// A line of the chords' tones an octave up, picked from a fixed seed; some steps rest.
void lead(Song& song, const Instruments& in, const Progression& chords, std::uint32_t seed,
          double step, int fromBar, float gain) {
  Noise pick(seed);
  for (int bar = fromBar; bar < song.bars(); ++bar) {
    const Triad tones = triad(chords[static_cast<std::size_t>(bar)]);
    // Steps of 1.0 and 0.5 add up to 4.0 exactly; a step with no exact binary form could round to
    // an extra note.
    for (double at = 0.0; at < 4.0; at += step) {
      const int tone = tones[static_cast<std::size_t>(pick.pick(3))] + 12;
      // The tone is drawn even for a step that rests, so each step makes the same two draws;
      // testing first would change the tune.
      if (pick.next() < -0.4f) continue;
      song.add(in.pluck(tone, step * song.beat()), bar * 4.0 + at, gain);
    }
  }
}

// `kicks` are beats within the bar, from zero; snares sit on beats 1 and 3 and hats on every half
// beat, louder on the beat.
void drums(Song& song, const Instruments& in, std::initializer_list<double> kicks) {
  for (int bar = 0; bar < song.bars(); ++bar) {
    for (double k : kicks) song.add(in.kick(), bar * 4.0 + k, 0.8f);
    for (double s : {1.0, 3.0})
      song.add(in.snare(static_cast<std::uint32_t>(bar + 1)), bar * 4.0 + s, 0.35f);
    for (int h = 0; h < 8; ++h) {
      song.add(in.hat(static_cast<std::uint32_t>(bar * 8 + h + 1), h % 2 ? 0.15f : 0.25f),
               bar * 4.0 + 0.5 * h, 1.0f);
    }
  }
}

void arpeggio(Song& song, const Instruments& in, const Progression& chords, float gain) {
  // Up the triad and back, twice a bar: over C that is 72, 76, 79, 76.
  constexpr std::array<std::size_t, 8> kOrder{0, 1, 2, 1, 0, 1, 2, 1};
  for (int bar = 0; bar < song.bars(); ++bar) {
    const Triad tones = triad(chords[static_cast<std::size_t>(bar)]);
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
      song.add(in.pluck(tones[kOrder[i]] + 12, 0.5 * song.beat()), bar * 4.0 + 0.5 * i, gain);
    }
  }
}

// C major, bright and steady.
Sound driveA() {
  const Progression chords{{{60}, {67}, {69, true}, {65}, {60}, {67}, {65}, {67}}};
  Song song(kRate, 96, 8);
  Instruments in(kRate);
  pads(song, in, chords, 0.12f);
  bassLine(song, in, chords, {0, 12, 0, 12, 0, 12, 7, 12}, 0.5f);
  arpeggio(song, in, chords, 0.12f);
  lead(song, in, chords, 7, 1.0, 4, 0.2f);
  drums(song, in, {0.0, 2.0});
  return song.finish(0.8f);
}

// A minor, pushing forward.
Sound driveB() {
  // The closing chord is E major: its 56 leads up a semitone to the A of the first bar when the
  // loop comes round.
  const Progression chords{{{57, true}, {53}, {60}, {55}, {57, true}, {53}, {55}, {52}}};
  Song song(kRate, 88, 8);
  Instruments in(kRate);
  pads(song, in, chords, 0.12f);
  bassLine(song, in, chords, {0, 0, 12, 0, 0, 12, 0, 7}, 0.55f);
  lead(song, in, chords, 11, 0.5, 2, 0.16f);
  drums(song, in, {0.0, 1.5, 2.0});
  return song.finish(0.8f);
}

// F major, slow: pads, a held bass and a chime melody over a light shaker.
Sound menu() {
  const Progression chords{{{65}, {62, true}, {70}, {72}, {65}, {62, true}, {70}, {72}}};
  Song song(kRate, 80, 8);
  Instruments in(kRate);
  pads(song, in, chords, 0.16f);
  bassLine(song, in, chords, {0, 0, 0, 0, 7, 7, 7, 7}, 0.3f);
  Noise pick(5);
  for (int bar = 0; bar < song.bars(); ++bar) {
    const Triad tones = triad(chords[static_cast<std::size_t>(bar)]);
    for (int beat = 0; beat < 4; ++beat) {
      const int tone = tones[static_cast<std::size_t>(pick.pick(3))] + 12;
      // Chimes last 1.5 s whatever the tempo, so they can ring over the next ones.
      if (pick.next() > -0.4f) song.add(in.chime(tone, 1.5), bar * 4.0 + beat, 0.22f);
      song.add(in.hat(static_cast<std::uint32_t>(bar * 4 + beat + 1), 0.1f), bar * 4.0 + beat + 0.5,
               1.0f);
    }
  }
  return song.finish(0.75f);
}
}  // namespace

const std::vector<Recipe>& Music::all() {
  static const std::vector<Recipe> recipes{
      {"music_menu", menu},
      {"music_drive_a", driveA},
      {"music_drive_b", driveB},
  };
  return recipes;
}

}  // namespace soundgen
