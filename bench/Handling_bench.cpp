// How each bus of the garage drives, measured headless on a fixed step on flat ground with the
// vehicle tests' trial: 0-30 and 0-50 km/h, top speed, braking from 50 km/h and the turning
// circle at full lock, with how far the body pitches braking and leans turning. The figures are
// the counters; the time is only what the trial costs.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "engine/Log.h"
#include "vehicle/HandlingTrial.h"

namespace fb {
namespace {

const std::vector<BusSpec>& garage() {
  static Log quiet;
  static const GameContent loaded = GameContent::load(GameContent::defaultDir(), quiet);
  return loaded.buses.buses();
}

void BM_Handling(benchmark::State& state) {
  const std::size_t index = static_cast<std::size_t>(state.range(0));
  if (index >= garage().size()) {
    state.SkipWithError("the garage has fewer buses");
    return;
  }
  const BusSpec& shipped = garage()[index];
  const test::TrialBus bus{shipped.vehicle, shipped.mass, shipped.size};
  float zeroToThirty = 0.0f;
  float zeroToFifty = 0.0f;
  float top = 0.0f;
  test::Braking braking;
  test::Turning turning;
  test::Turning fast;
  for (auto _ : state) {
    zeroToThirty = test::secondsTo(bus, 30.0f);
    zeroToFifty = test::secondsTo(bus, 50.0f);
    top = test::topSpeed(bus);
    braking = test::brakingFromFifty(bus);
    turning = test::turningAt(bus, 10.0f);
    fast = test::turningAt(bus, 40.0f);
  }
  state.SetLabel(shipped.name);
  state.counters["s_0_30"] = zeroToThirty;
  state.counters["s_0_50"] = zeroToFifty;
  state.counters["top_kmh"] = top;
  state.counters["brake_m_50"] = braking.distance;
  state.counters["pitch_deg"] = braking.pitch;
  state.counters["circle_m"] = turning.diameter;
  state.counters["circle_m_40"] = fast.diameter;
  state.counters["roll_deg_40"] = fast.roll;
}
BENCHMARK(BM_Handling)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fb
