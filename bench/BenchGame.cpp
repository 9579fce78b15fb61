/*
 * Brings an engine into a loaded City level for other benchmarks, and turns two readings of the
 * allocation counter into a per-iteration figure. The parsed game content is a function-local
 * static, so the first start in a process pays for reading it and later ones share it.
 */
#include "BenchGame.h"

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"

namespace fb::bench {

namespace {
const GameContent& content() {
  static Log quiet;
  static const GameContent loaded = GameContent::load(GameContent::defaultDir(), quiet);
  return loaded;
}
}  // namespace

void startCityLevel(Engine& engine, int level, int frames) {
  GameScenes::registerAll(engine, content());
  engine.world().beginBuild();
  GameScenes::buildPersistent(engine.world());
  engine.world().endBuild();
  DataController::setLastSelectedGameMode(0);
  ApplicationController::SelectedLevel() = level;
  engine.scenes().loadNow("CityMode");
  for (int i = 0; i < frames; ++i) engine.frame(kDt);
}

// Call it after the measured loop, when state.iterations() is the full count: 120 allocations over
// 60 iterations report 2.
void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

}  // namespace fb::bench
