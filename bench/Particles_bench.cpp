// The window's particles for one frame with the pool full at the highest quality level: their
// ageing and moving, and the instances the renderer uploads.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchGame.h"
#include "window/ParticlePool.h"

namespace fb {
namespace {

// A full pool of smoke, sparks and snow that lives through the whole run.
ParticlePool fullPool() {
  ParticlePool pool(ParticlePool::capacityFor(2));
  for (std::size_t i = 0; pool.size() < pool.capacity(); ++i) {
    Particle p;
    const auto k = static_cast<float>(i);
    p.position = {std::fmod(k * 0.37f, 40.0f) - 20.0f, std::fmod(k * 0.11f, 20.0f),
                  std::fmod(k * 0.53f, 40.0f) - 20.0f};
    p.velocity = {std::fmod(k * 0.7f, 2.0f) - 1.0f, 1.0f, 0.5f};
    p.life = 1e9f;
    p.gravity = i % 3 == 0 ? 9.8f : -0.5f;
    p.drag = 0.5f;
    p.flags = static_cast<std::uint8_t>(i % 3 == 0 ? Particle::Additive : 0);
    if (i % 4 == 0) p.flags |= Particle::Wraps;
    pool.add(p);
  }
  return pool;
}

// Every ten seconds of game time the pool starts again from its first state (copied into the
// same storage, untimed): particles that lived for minutes would slow to speeds too small for
// a float to hold at full precision, which no particle of the game lives to see.
void BM_ParticlesUpdate(benchmark::State& state) {
  const ParticlePool first = fullPool();
  ParticlePool pool = first;
  const glm::vec3 eye(0.0f, 5.0f, -10.0f);
  constexpr int kFramesPerRun = 600;
  int frame = 0;
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    pool.update(1.0f / 60.0f, eye);
    benchmark::DoNotOptimize(pool.data());
    if (++frame % kFramesPerRun == 0) {
      state.PauseTiming();
      pool = first;
      state.ResumeTiming();
    }
  }
  bench::reportAllocations(state, before);
  state.counters["particles"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_ParticlesUpdate);

void BM_ParticlesFill(benchmark::State& state) {
  ParticlePool pool = fullPool();
  std::vector<ParticleInstance> out(pool.capacity());
  for (auto _ : state) {
    pool.fill(glm::vec3(0.0f, 5.0f, -10.0f), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["particles"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_ParticlesFill);

}  // namespace
}  // namespace fb
