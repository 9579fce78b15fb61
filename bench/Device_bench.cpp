// The device services' per-frame and per-cycle costs: the frame-rate counter's frame (its one
// short text must not allocate) and one calculation of the memory monitor, on this machine's
// figures and on scripted ones (the bridge's own share).

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "device/FPSDisplay.h"
#include "device/MemoryAdvisor.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "sdk/java/JavaBridge.h"
#include "ui/Text.h"

namespace fb {
namespace {

constexpr double kDt = 1.0 / 60.0;

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(bench::allocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_FpsCounterFrame(benchmark::State& state) {
  GameEngine engine;
  FPSDisplay& counter = engine.world().create("FPSCanvas").addComponent<FPSDisplay>();
  counter.fpsText = &engine.world().create("FPSText").addComponent<Text>();
  for (int i = 0; i < 10; ++i) engine.frame(kDt);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) counter.onFrame();
  reportAllocations(state, before);
}
BENCHMARK(BM_FpsCounterFrame);

// One calculation as each 3-second cycle runs it: getMemoryInfo, three runtime calls, one field.
void memoryCalculation(benchmark::State& state, bool scripted) {
  GameEngine engine;
  if (scripted)
    engine.service<JavaBridge>().scriptMemory(
        MemoryReading{3000LL << 20, 512LL << 20, 300LL << 20, 100LL << 20});
  Korvane::Quality::MemoryAdvisor* monitor = Korvane::Quality::MemoryAdvisor::Instance();
  monitor->GetMemoryState(true);  // the Java objects are made once, at the first calculation

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(monitor->GetMemoryState(true));
  reportAllocations(state, before);
}

void BM_MemoryCalculationOnThisMachine(benchmark::State& state) {
  memoryCalculation(state, false);
}
BENCHMARK(BM_MemoryCalculationOnThisMachine);

void BM_MemoryCalculationScripted(benchmark::State& state) {
  memoryCalculation(state, true);
}
BENCHMARK(BM_MemoryCalculationScripted);

}  // namespace
}  // namespace fb
