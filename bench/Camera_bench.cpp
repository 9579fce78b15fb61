// The chase camera behind a bus driving straight at a steady 50 km/h on flat ground, 600 frames
// of 1/60 s: the time of one aim (springs, swing and the two rays through the physics), and how
// steady the picture is: the spread of the camera's step from frame to frame (a steady camera
// steps the same every frame), next to the bus's own and that of a camera fixed to the bus.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/CameraView.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"
#include "window/CameraRig.h"

namespace fb {
namespace {

using bench::kDt;

constexpr float kCruise = 50.0f / 3.6f;
constexpr int kFrames = 600;

// A 10.5 t bus as the fleet makes it, at the south end of a 600 m square of ground, facing north.
GameObject& drivenBus(Engine& engine) {
  GameObject& ground = engine.world().create("Ground");
  ground.transform().setPosition({0.0f, -0.5f, 0.0f});
  ground.addComponent<Collider>().size = {600.0f, 1.0f, 600.0f};
  GameObject& fleet = engine.world().create("Fleet");
  CameraView& chase = fleet.addComponent<CameraView>();
  chase.mode = CameraView::Mode::Chase;
  chase.target = &fleet;
  GameObject& bus = engine.world().create("Bus", &fleet);
  bus.transform().setPosition({0.0f, 0.0f, -280.0f});
  RigidBody& body = bus.addComponent<RigidBody>();
  body.mass = 10500.0f;
  body.drag = 0.01f;
  body.centerOfMass = {0.0f, 0.9f, 0.0f};
  Collider& hull = bus.addComponent<Collider>();
  hull.size = {2.5f, 3.2f, 12.0f};
  hull.center = {0.0f, 0.45f + 1.6f, 0.0f};
  VehicleController& vehicle = bus.addComponent<VehicleController>();
  vehicle.tuning.wheelBase = 6.5f;
  vehicle.tuning.track = 2.1f;
  return bus;
}

// The pedals that hold the bus at cruising speed.
void holdSpeed(const RigidBody& body) {
  float error = kCruise - glm::length(body.velocity);
  DriveInput in;
  in.throttle = std::clamp(error * 0.8f, 0.0f, 1.0f);
  in.brake = std::clamp(-error * 0.8f, 0.0f, 1.0f);
  VehicleInput::set(in);
}

struct Spread {
  double mean = 0.0, sd = 0.0;
};
Spread spread(const std::vector<double>& steps) {
  Spread s;
  for (double v : steps) s.mean += v;
  s.mean /= static_cast<double>(steps.size());
  for (double v : steps) s.sd += (v - s.mean) * (v - s.mean);
  s.sd = std::sqrt(s.sd / static_cast<double>(steps.size()));
  return s;
}

void BM_ChaseCameraStraightAt50(benchmark::State& state) {
  GameEngine engine;
  GameObject& bus = drivenBus(engine);
  const RigidBody& body = *bus.getComponent<RigidBody>();
  PhysicsWorld& physics = engine.service<PhysicsWorld>();
  CameraRig rig;
  for (int i = 0; i < 30 * 60; ++i) {
    holdSpeed(body);
    engine.frame(kDt);
  }
  glm::vec3 eye = rig.aim(engine.world(), kDt, &physics).eye;
  glm::vec3 place = bus.transform().position();
  std::vector<double> cameraSteps;
  std::vector<double> busSteps;
  std::vector<double> fixedSteps;
  cameraSteps.reserve(kFrames);
  busSteps.reserve(kFrames);
  fixedSteps.reserve(kFrames);
  glm::vec3 offset = CameraView().offset;
  glm::vec3 fixed = bus.transform().transformPoint(offset);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    holdSpeed(body);
    engine.frame(kDt);
    state.ResumeTiming();
    glm::vec3 next = rig.aim(engine.world(), kDt, &physics).eye;
    cameraSteps.push_back(glm::distance(next, eye));
    busSteps.push_back(glm::distance(bus.transform().position(), place));
    fixedSteps.push_back(glm::distance(bus.transform().transformPoint(offset), fixed));
    fixed = bus.transform().transformPoint(offset);
    eye = next;
    place = bus.transform().position();
  }
  bench::reportAllocations(state, before);
  Spread camera = spread(cameraSteps);
  Spread driven = spread(busSteps);
  state.counters["kmh"] = static_cast<double>(glm::length(body.velocity) * 3.6f);
  state.counters["camera_step_mm"] = 1000.0 * camera.mean;
  state.counters["camera_step_sd_mm"] = 1000.0 * camera.sd;
  state.counters["bus_step_sd_mm"] = 1000.0 * driven.sd;
  state.counters["fixed_step_sd_mm"] = 1000.0 * spread(fixedSteps).sd;
}
BENCHMARK(BM_ChaseCameraStraightAt50)->Iterations(kFrames);

}  // namespace
}  // namespace fb
