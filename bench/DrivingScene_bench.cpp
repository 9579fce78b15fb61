// One frame of City level 1 with everything of a level live: the bus, its route, the sound
// controller, the traffic, and ten passengers walking toward the bus.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "play/LevelManager.h"
#include "play/route/WaypointController.h"

namespace fb {
namespace {

using bench::kDt;

// Ten walkers, so slow that they are still on their way when the measurement ends.
void releaseTenPassengers(Engine& engine) {
  const Levels& city = *LevelManager::instance()->levelsOf(0);
  GameObject* root = city.levels[0].get();
  std::vector<GameObject*> walkers;
  for (const auto& p : city.levelData[0].LevelPassenger) walkers.push_back(p.get());
  for (std::size_t i = 0; walkers.size() < 10; ++i) {
    walkers.push_back(&engine.world().instantiate(*walkers[i], root));
  }
  for (GameObject* p : walkers) {
    p->setParent(root);  // every stop's passengers walk at once
    p->setActive(true);
    auto* walker = p->getComponent<WaypointController>();
    walker->speed = 0.001f;
    walker->setEnabled(true);
  }
}

void BM_BusyDrivingFrame(benchmark::State& state) {
  GameEngine engine;
  bench::startCityLevel(engine, 0, 400);  // traffic armed and driving
  releaseTenPassengers(engine);
  for (int i = 0; i < 60; ++i) engine.frame(kDt);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.frame(kDt);
  bench::reportAllocations(state, before);
  state.counters["frame_steps"] = static_cast<double>(engine.world().frameStepCount());
}
BENCHMARK(BM_BusyDrivingFrame);

}  // namespace
}  // namespace fb

namespace fb {
namespace {

// A driving scene built from its level file and the bus file, with everything it holds: what
// Restart and Next cost between the loading screen's fades.
void BM_SceneLoad(benchmark::State& state) {
  GameEngine engine;
  bench::startCityLevel(engine, 0, 1);
  for (auto _ : state) {
    engine.scenes().loadNow("CityMode");
    engine.frame(kDt);
  }
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb
