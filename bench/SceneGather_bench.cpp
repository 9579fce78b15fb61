// What the window reads of a driving scene for one frame, without drawing it: the draw list of
// City level 1 from the chase camera.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/Look.h"
#include "physics/Collider.h"
#include "window/CameraRig.h"
#include "window/DrawList.h"
#include "window/SceneGather.h"

namespace fb {
namespace {

using bench::kDt;

void BM_GatherCityLevel1(benchmark::State& state) {
  GameEngine engine;
  bench::startCityLevel(engine, 0, 400);
  CameraShot shot = CameraRig().aim(engine.world(), kDt);
  DrawList list;
  SceneGather::gather(engine.world(), shot, engine.clock().time(), list);  // sizes the lists

  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    SceneGather::gather(engine.world(), shot, engine.clock().time(), list);
    benchmark::DoNotOptimize(list.solid.data());
  }
  bench::reportAllocations(state, before);
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
  state.counters["instances"] = static_cast<double>(list.size());
  state.counters["looks"] = static_cast<double>(engine.world().listedCount<Look>());
  state.counters["colliders"] = static_cast<double>(engine.world().listedCount<Collider>());
}
BENCHMARK(BM_GatherCityLevel1);

}  // namespace
}  // namespace fb
