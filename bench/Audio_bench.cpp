// A pool's play, accepted and dropped: neither may allocate (the silent back end records into a
// ring it made up front).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "audio/GameplaySoundController.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "progress/DataController.h"

namespace fb {
namespace {

using bench::kDt;
using bench::reportAllocations;

// A controller with one three-clip pool, past its first frame.
GameplaySoundController& controller(Engine& engine) {
  engine.world().create("GameServices").addComponent<DataController>();
  GameObject& o = engine.world().create("GameplaySoundController");
  auto& sound = o.addComponent<GameplaySoundController>();
  GameAudioPool pool;
  pool.type = AudioLibrary::CoinCollectSound;
  for (const char* name : {"coin_1", "coin_2", "coin_3"}) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = 0.5f;
    pool.clips.push_back(clip);
  }
  sound.pool = {pool};
  engine.frame(kDt);
  return sound;
}

// The clock moves on a frame between plays, so every play is accepted.
void BM_AcceptedPoolPlay(benchmark::State& state) {
  GameEngine engine;
  GameplaySoundController& sound = controller(engine);
  Clock& clock = engine.clock();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    clock.beginFrame(kDt);
    clock.endFrame();
    sound.playFromPool(AudioLibrary::CoinCollectSound);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_AcceptedPoolPlay);

// The same frame again and again: every play after the first is dropped by the interval.
void BM_DroppedPoolPlay(benchmark::State& state) {
  GameEngine engine;
  GameplaySoundController& sound = controller(engine);
  engine.frame(kDt);
  sound.playFromPool(AudioLibrary::CoinCollectSound);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) sound.playFromPool(AudioLibrary::CoinCollectSound);
  reportAllocations(state, before);
}
BENCHMARK(BM_DroppedPoolPlay);

}  // namespace
}  // namespace fb
