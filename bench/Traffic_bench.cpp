// One physics step of the traffic: 20 cars on the City's shipped roads under its lights.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "host/GameEngine.h"
#include "traffic/TrafficLanes.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"

namespace fb {
namespace {

void BM_TrafficStep(benchmark::State& state) {
  GameEngine engine;
  Log log;
  DrivingSceneSpec city =
      LevelCatalog::load(GameContent::defaultDir() / "levels" / "CityMode.json", log);
  World& world = engine.world();
  world.create("Roads").addComponent<TrafficLanes>().graph = city.roads;
  // Mid-town, so every lane point is within the band and no car leaves it.
  GameObject& bus = world.create("Bus");
  bus.transform().setPositionAndRotation(glm::vec3(270, 0, 45), yawRotation(0.0f));
  auto cars = static_cast<int>(state.range(0));
  std::vector<Ref<GameObject>> pool;
  // One pooled object for each car asked for: the same count goes into the settings and
  // setDensity() below, so with Arg(20) there are 20 cars for a wanted 20.
  for (int i = 0; i < cars; ++i) {
    GameObject& car = world.create("Car" + std::to_string(i + 1));
    car.transform().setLocalScale(glm::vec3(1.8f, 1.5f, 4.2f));
    pool.emplace_back(&car);
  }
  TrafficSystem::initialise(bus, TrafficSettings{cars, pool, 5.0f, 400.0f, 10.0f, 3.0f});
  TrafficSystem::setSpawnPointSelector(TrafficSystem::forwardSelector());
  TrafficSystem::setDensity(cars);
  TrafficSimulation& traffic = *TrafficSystem::simulation();
  // 3600 steps go by unmeasured, so start-up work stays out of the timing and of the allocation
  // count taken next.
  for (int i = 0; i < 60 * 60; ++i) traffic.onFixedStep();

  std::uint64_t before = bench::allocationCount();
  // Steps the simulation directly; engine.frame() is not called, so the time holds the traffic
  // alone, without the rest of a frame around it.
  for (auto _ : state) traffic.onFixedStep();
  bench::reportAllocations(state, before);
  // Read after the loop: the length of the simulation's car list at the end, to hold against the
  // number asked for.
  state.counters["cars"] = static_cast<double>(traffic.cars().size());
}
BENCHMARK(BM_TrafficStep)->Arg(20);

}  // namespace
}  // namespace fb
