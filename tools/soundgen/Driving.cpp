#include "Driving.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <utility>

#include "Filter.h"
#include "Noise.h"
#include "Synth.h"

namespace soundgen {

namespace {
constexpr int kRate = Driving::kRate;
constexpr int kBed = Driving::kBedRate;
// Noise loops run this much past their length and fold it back as a cross-fade.
constexpr double kFold = 0.1;

// The last `seconds` of a sound rendered longer, so filters have settled before the loop starts.
Sound steady(const Sound& longer, double seconds) {
  Sound out(longer.rate(), seconds);
  const std::size_t skip = longer.size() - out.size();
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = longer[skip + i];
  return out;
}

// Noise that loops over `seconds`: it fades in and out over the fold, which then overlaps.
Sound noiseLoop(int rate, double seconds, std::uint32_t seed) {
  return Synth::noise(rate, seconds + kFold, seed, {kFold, 0.0, kFold});
}

// Loudness that swells `cycles` times over the sound, between `low` and 1.
void swell(Sound& sound, double cycles, float low, double phase = 0.0) {
  const double n = static_cast<double>(sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double s =
        std::sin(2.0 * std::numbers::pi * (cycles * static_cast<double>(i) / n + phase));
    sound[i] *= low + (1.0f - low) * static_cast<float>(0.5 + 0.5 * s);
  }
}

// A six-cylinder diesel at idle, 35 firings a second: a hum of the firing's harmonics and the
// knock of each firing, a little different cylinder to cylinder. One second, 35 whole cycles.
Sound diesel() {
  Sound hum(kRate, 2.0);
  constexpr struct {
    double freq;
    float gain;
  } kHarmonics[] = {{35, 1.0f}, {70, 0.8f}, {105, 0.45f}, {140, 0.35f}, {210, 0.2f}};
  for (const auto& h : kHarmonics) {
    hum.mix(Synth::tone(kRate, {.freq = h.freq, .seconds = 2.0, .envelope = {0.0, 0.0, 0.0}}), 0.0,
            h.gain);
  }
  Filter::lowPass(kRate, 400).run(hum);
  Sound out = steady(hum, 1.0);
  Noise cylinder(41);
  for (int k = 0; k < 35; ++k) {
    Sound knock =
        Synth::noise(kRate, 0.03, 400 + static_cast<std::uint32_t>(k % 6), {0.0005, 0.006, 0.01});
    Filter::bandPass(kRate, 1300, 1.2).run(knock);
    out.mix(knock, k / 35.0, 0.55f + 0.15f * cylinder.next());
  }
  Sound rumble = noiseLoop(kRate, 1.0, 42);
  Filter::lowPass(kRate, 180).run(rumble);
  rumble.foldLoop(1.0);
  out.mix(rumble, 0.0, 0.6f);
  out.normalize(0.5f);
  return out;
}

// A gear going in: the box's dull knock and a short metal clack.
Sound gearClunk() {
  Sound out(kRate, 0.35);
  out.mix(
      Synth::tone(kRate,
                  {.freq = 140, .seconds = 0.25, .envelope = {0.001, 0.04, 0.03}, .endFreq = 70}),
      0.0);
  Sound clack = Synth::noise(kRate, 0.08, 51, {0.0005, 0.012, 0.02});
  Filter::bandPass(kRate, 1800, 1.5).run(clack);
  out.mix(clack, 0.005, 0.8f);
  out.mix(Synth::bell(kRate, 950, 0.3, 0.05), 0.005, 0.12f);
  out.normalize(0.6f);
  return out;
}

// Air into the door rams, the doors sliding, and their stop: opening starts with the hiss,
// closing ends with the doors meeting.
Sound door(bool opening) {
  const double length = opening ? 1.1 : 0.9;
  Sound out(kRate, length);
  Sound hiss = Synth::noise(kRate, 0.5, opening ? 61 : 62, {0.01, 0.2, 0.1});
  Filter::bandPass(kRate, 3600, 0.8).run(hiss);
  out.mix(hiss, opening ? 0.0 : 0.05, 0.8f);
  Sound slide = Synth::noise(kRate, 0.6, opening ? 63 : 64, {0.1, 0.0, 0.15});
  Filter::lowPass(kRate, 500).run(slide);
  out.mix(slide, 0.25, 0.5f);
  const double stop = opening ? 0.85 : 0.75;
  out.mix(Synth::tone(kRate, {.freq = opening ? 110.0 : 85.0,
                              .seconds = 0.14,
                              .envelope = {0.001, 0.03, 0.02},
                              .endFreq = 55}),
          stop, opening ? 0.6f : 1.0f);
  Sound clack = Synth::noise(kRate, 0.05, opening ? 65 : 66, {0.0005, 0.01, 0.01});
  Filter::highPass(kRate, 1400).run(clack);
  out.mix(clack, stop, 0.4f);
  out.normalize(0.6f);
  return out;
}

// Rubber sliding on the road: a wavering whine over hiss. 1 s: whole cycles of both.
Sound tyreSqueal() {
  Sound whine(kRate, 2.0);
  for (const auto& [freq, gain] :
       {std::pair{820.0, 1.0f}, std::pair{1640.0, 0.35f}, std::pair{1230.0, 0.2f}}) {
    whine.mix(Synth::tone(kRate, {.freq = freq,
                                  .seconds = 2.0,
                                  .envelope = {0.0, 0.0, 0.0},
                                  .vibratoHz = 7,
                                  .vibratoDepth = 0.03}),
              0.0, gain);
  }
  Filter::bandPass(kRate, 1000, 0.7).run(whine);
  Sound out = steady(whine, 1.0);
  swell(out, 3.0, 0.6f);
  Sound hiss = noiseLoop(kRate, 1.0, 71);
  Filter::bandPass(kRate, 2600, 0.9).run(hiss);
  hiss.foldLoop(1.0);
  out.mix(hiss, 0.0, 0.5f);
  out.normalize(0.5f);
  return out;
}

// The indicator relay: a tick as it closes and a softer tock as it opens, 85 times a minute.
Sound indicatorTick() {
  constexpr double kPeriod = 60.0 / 85.0;
  Sound out(kRate, kPeriod);
  for (const auto& [at, freq, gain] :
       {std::tuple{0.0, 2600.0, 1.0f}, std::tuple{kPeriod / 2, 1700.0, 0.7f}}) {
    Sound tick =
        Synth::noise(kRate, 0.02, static_cast<std::uint32_t>(freq), {0.0003, 0.003, 0.005});
    Filter::bandPass(kRate, freq, 2.0).run(tick);
    out.mix(tick, at, gain);
    out.mix(Synth::tone(kRate,
                        {.freq = freq * 0.5, .seconds = 0.02, .envelope = {0.0005, 0.004, 0.005}}),
            at, 0.3f * gain);
  }
  out.normalize(0.45f);
  return out;
}

// The twin horn held down: two reedy notes a third apart, half a second of whole cycles.
Sound hornLoop() {
  Sound held(kRate, 1.5);
  for (double freq : {310.0, 392.0}) {
    held.mix(Synth::tone(kRate, {.freq = freq,
                                 .seconds = 1.5,
                                 .wave = Wave::Saw,
                                 .envelope = {0.0, 0.0, 0.0},
                                 .vibratoHz = 6,
                                 .vibratoDepth = 0.003}),
             0.0, 0.5f);
  }
  Filter::lowPass(kRate, 2200, 1.2).run(held);
  Sound out = steady(held, 0.5);
  out.normalize(0.6f);
  return out;
}

// A knock on the bodywork: soft, a dull thud; hard, a heavier thud with a rattle of panels.
Sound thump(bool hard) {
  Sound out(kRate, hard ? 0.8 : 0.4);
  out.mix(Synth::tone(kRate, {.freq = hard ? 80.0 : 110.0,
                              .seconds = hard ? 0.5 : 0.3,
                              .envelope = {0.001, hard ? 0.1 : 0.05, 0.05},
                              .endFreq = hard ? 38.0 : 60.0}),
          0.0);
  Sound body =
      Synth::noise(kRate, hard ? 0.6 : 0.3, hard ? 81 : 82, {0.001, hard ? 0.1 : 0.04, 0.05});
  Filter::lowPass(kRate, hard ? 1800 : 900).run(body);
  out.mix(body, 0.0, 0.8f);
  if (hard) {
    Noise pick(83);
    for (int i = 0; i < 3; ++i) {
      out.mix(Synth::bell(kRate, 500.0 + 900.0 * (pick.next() + 1.0), 0.6, 0.15), 0.01 + 0.03 * i,
              0.12f);
    }
  }
  out.normalize(hard ? 0.8f : 0.6f);
  return out;
}

// A car going by in town: a small four-cylinder at 1500 revs (50 firings a second) and the
// roar of its tyres. One second, whole cycles.
Sound trafficCar() {
  Sound engine(kRate, 2.0);
  for (const auto& [freq, gain] : {std::pair{50.0, 1.0f}, std::pair{100.0, 0.6f},
                                   std::pair{150.0, 0.3f}, std::pair{200.0, 0.2f}}) {
    engine.mix(
        Synth::tone(
            kRate,
            {.freq = freq, .seconds = 2.0, .wave = Wave::Triangle, .envelope = {0.0, 0.0, 0.0}}),
        0.0, gain);
  }
  Filter::lowPass(kRate, 600).run(engine);
  Sound out = steady(engine, 1.0);
  Sound road = noiseLoop(kRate, 1.0, 91);
  Filter::lowPass(kRate, 700).run(road);
  road.foldLoop(1.0);
  out.mix(road, 0.0, 1.2f);
  out.normalize(0.5f);
  return out;
}

// Four seconds of a world's bed: noise shaped by a filter, swelling slowly.
Sound bed(std::uint32_t seed, Filter filter, double swells, float low) {
  Sound out = noiseLoop(kBed, 4.0, seed);
  filter.run(out);
  out.foldLoop(4.0);
  swell(out, swells, low);
  return out;
}

// The town around: the rumble of far traffic and a murmur over it.
Sound cityBed() {
  Sound out = bed(101, Filter::lowPass(kBed, 250), 1.0, 0.7f);
  out.mix(bed(102, Filter::bandPass(kBed, 900, 0.6), 2.0, 0.5f), 0.0, 0.35f);
  out.mix(Synth::tone(kBed, {.freq = 100, .seconds = 4.0, .envelope = {0.0, 0.0, 0.0}}), 0.0,
          0.04f);
  out.normalize(0.5f);
  return out;
}

// Wind over the snow: two bands gusting out of step.
Sound windBed() {
  Sound out = bed(111, Filter::bandPass(kBed, 500, 0.8), 1.0, 0.3f);
  Sound high = bed(112, Filter::bandPass(kBed, 1400, 1.5), 2.0, 0.2f);
  swell(high, 1.0, 0.4f, 0.5);
  out.mix(high, 0.0, 0.4f);
  out.normalize(0.5f);
  return out;
}

// Off the road: leaves in a light breeze and birds calling now and then.
Sound birdBed() {
  Sound out = bed(121, Filter::highPass(kBed, 1500), 1.0, 0.5f);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= 0.15f;
  Noise pick(122);
  for (int call = 0; call < 7; ++call) {
    const double at = 0.2 + call * 0.52 + 0.1 * pick.next();
    const double freq = 3000.0 + 700.0 * pick.next();
    const int notes = 2 + pick.pick(3);
    for (int n = 0; n < notes; ++n) {
      out.mix(Synth::tone(kBed, {.freq = freq,
                                 .seconds = 0.07,
                                 .envelope = {0.005, 0.02, 0.02},
                                 .endFreq = freq * 1.25,
                                 .vibratoHz = 40,
                                 .vibratoDepth = 0.02}),
              at + 0.09 * n, 0.25f);
    }
  }
  out.normalize(0.45f);
  return out;
}
}  // namespace

const std::vector<Recipe>& Driving::all() {
  static const std::vector<Recipe> recipes{
      {"engine_hum", diesel},
      {"gear_clunk", gearClunk},
      {"door_open", [] { return door(true); }},
      {"door_close", [] { return door(false); }},
      {"tyre_squeal", tyreSqueal},
      {"indicator_tick", indicatorTick},
      {"horn_loop", hornLoop},
      {"thump_soft", [] { return thump(false); }},
      {"thump_hard", [] { return thump(true); }},
      {"traffic_car", trafficCar},
      {"ambient_city", cityBed},
      {"ambient_wind", windBed},
      {"ambient_birds", birdBed},
  };
  return recipes;
}

}  // namespace soundgen
