// Cost of one physics step with the player's bus driving on flat ground: the vehicle's update
// (four wheel rays, suspension, tyres) and Bullet's step around it.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {
namespace {

using bench::kDt;
using bench::reportAllocations;

// A 12 t bus as the bus fleet makes it, driving round and round a 300 m square of ground.
GameObject& drivingBus(Engine& engine) {
  GameObject& ground = engine.world().create("Ground");
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<Collider>().size = {300.0f, 1.0f, 300.0f};
  GameObject& bus = engine.world().create("Bus");
  bus.transform().setPosition({-40.0f, 0.0f, 0.0f});
  RigidBody& body = bus.addComponent<RigidBody>();
  body.mass = 12000.0f;
  body.drag = 0.01f;
  body.centerOfMass = {0.0f, 0.9f, 0.0f};
  Collider& hull = bus.addComponent<Collider>();
  hull.size = {2.6f, 3.5f, 12.5f};
  hull.center = {0.0f, 0.45f + 1.75f, 0.0f};
  VehicleController& vehicle = bus.addComponent<VehicleController>();
  vehicle.tuning.wheelBase = 7.5f;
  vehicle.tuning.track = 2.2f;
  VehicleInput::set({0.6f, 0.7f, 0.0f});
  return bus;
}

void BM_DrivingBusStep(benchmark::State& state) {
  GameEngine engine;
  GameObject& bus = drivingBus(engine);
  // Up to its cruising speed on the circle before measuring.
  for (int i = 0; i < 20 * 60; ++i) engine.frame(kDt);

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.frame(kDt);  // one frame of 1/60 s: one physics step
  reportAllocations(state, before);
  const RigidBody& body = *bus.getComponent<RigidBody>();
  state.counters["kmh"] = static_cast<double>(glm::length(body.velocity) * 3.6f);
  state.counters["grounded"] = bus.getComponent<VehicleController>()->grounded() ? 1.0 : 0.0;
}
BENCHMARK(BM_DrivingBusStep);

}  // namespace
}  // namespace fb
