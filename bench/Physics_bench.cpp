// The driving scene on its physics: the bus on its wheels circling the open world's streets while
// 20 traffic cars drive their lanes around it. One iteration is one frame of one physics step.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "physics/ContactQueue.h"
#include "physics/PhysicsWorld.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {
namespace {

using bench::kDt;

constexpr int kCars = 20;

// The level's few designer cars, copied until the pool holds 20, all kept driving.
void fillTraffic(Engine& engine) {
  GameObject* first = engine.world().find("TrafficCar1");
  GameObject* bus =
      VehicleController::current() ? &VehicleController::current()->gameObject() : nullptr;
  if (!first || !bus) return;
  TrafficSettings settings = TrafficSystem::simulation()->settings();
  while (settings.pool.size() < static_cast<std::size_t>(kCars)) {
    settings.pool.emplace_back(&engine.world().instantiate(*first, first->parent()));
  }
  settings.count = kCars;
  settings.removeDistance = 400.0f;
  // One step with every copy out, as the designer's cars are when the level loads, so each has
  // its body before the traffic parks it.
  engine.frame(kDt);
  TrafficSystem::initialise(*bus, settings);
  TrafficSystem::setDensity(kCars);
}

void startDriving(Engine& engine) {
  bench::startCityLevel(engine, 0, 400);
  fillTraffic(engine);
  // A wide circle at walking pace, so the bus stays among the cars and clear of the route.
  VehicleInput::set(DriveInput{0.3f, 0.35f, 0.0f});
  // A game minute first: cars have come and gone and the bus has hit some before the count starts.
  for (int i = 0; i < 3600; ++i) engine.frame(kDt);
}

void BM_DrivingFrameWithTraffic(benchmark::State& state) {
  GameEngine engine;
  startDriving(engine);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.frame(kDt);
  bench::reportAllocations(state, before);
  state.counters["cars"] = static_cast<double>(TrafficSystem::simulation()->driving().size());
  state.counters["physics_objects"] =
      static_cast<double>(engine.service<PhysicsWorld>().objectCount());
  state.counters["sim_speed"] = benchmark::Counter(kDt * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrivingFrameWithTraffic);

void BM_PhysicsStepWithTraffic(benchmark::State& state) {
  GameEngine engine;
  startDriving(engine);
  // The Bullet step alone: the traffic and the vehicle still move before each one.
  for (auto _ : state) {
    state.PauseTiming();
    engine.service<ContactQueue>().deliver();
    engine.world().runFixedSteps();
    state.ResumeTiming();
    engine.service<PhysicsWorld>().step(Engine::kFixedStep);
  }
}
BENCHMARK(BM_PhysicsStepWithTraffic);

}  // namespace
}  // namespace fb
