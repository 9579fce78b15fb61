// Frame cost of an idle driving scene, and timed sequences and delayed calls at scale.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"

namespace fb {
namespace {

using bench::kDt;
using bench::reportAllocations;

// A City level, past its start and its traffic arming, with nobody touching anything.
void BM_IdleDrivingFrame(benchmark::State& state) {
  GameEngine engine;
  bench::startCityLevel(engine, 3, 400);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.frame(kDt);
  reportAllocations(state, before);
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}
BENCHMARK(BM_IdleDrivingFrame);

class Ticker : public Behaviour<Ticker> {
 public:
  static ClassInfo describe() { return ClassInfo("Ticker").op("Tick", &Ticker::Tick); }
  void Tick() { ++ticks; }
  Sequence Loop(double wait) {
    for (;;) co_await seconds(wait);
  }
  int ticks = 0;
};

// 10,000 sequences waiting, a sixtieth of them due each frame.
void BM_PendingSequencesFrame(benchmark::State& state) {
  GameEngine engine;
  auto n = static_cast<int>(state.range(0));
  Ticker& ticker = engine.world().create("Ticker").addComponent<Ticker>();
  for (int i = 0; i < n; ++i) ticker.startSequence(ticker.Loop(1.0 + (i % 60) * kDt));
  for (int i = 0; i < 120; ++i) engine.frame(kDt);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.frame(kDt);
  reportAllocations(state, before);
}
BENCHMARK(BM_PendingSequencesFrame)->Arg(10000);

// 10,000 delayed calls pending; each frame some fall due and as many are asked for again.
void BM_PendingCallsFrame(benchmark::State& state) {
  GameEngine engine;
  auto n = static_cast<int>(state.range(0));
  Ticker& ticker = engine.world().create("Ticker").addComponent<Ticker>();
  for (int i = 0; i < n; ++i) ticker.invoke("Tick", 1000.0);
  engine.frame(kDt);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    ticker.invoke("Tick", 0.0);
    engine.frame(kDt);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_PendingCallsFrame)->Arg(10000);

// Starting a sequence that waits one frame, and running it to its end.
void BM_StartAndFinishSequence(benchmark::State& state) {
  GameEngine engine;
  Ticker& ticker = engine.world().create("Ticker").addComponent<Ticker>();
  auto once = [&ticker]() -> Sequence {
    co_await next_frame();
    ++ticker.ticks;
  };
  engine.frame(kDt);
  ticker.startSequence(once());
  engine.frame(kDt);  // warms the frame pool

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    ticker.startSequence(once());
    engine.frame(kDt);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_StartAndFinishSequence);

}  // namespace
}  // namespace fb
