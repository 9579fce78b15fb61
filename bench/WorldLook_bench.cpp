// What drawing a world costs its scene's load: laying the roads with the footprints the decor
// keeps off (once a scene: later loads find them kept), the terrain's meshes, the decor's
// places, and a whole driving scene's load in each world with its roads kept.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "host/GameEngine.h"
#include "progress/DataController.h"
#include "roads/RoadBuilder.h"
#include "scenes/DressingPlan.h"
#include "scenes/GameScenes.h"
#include "scenes/GroundHeights.h"
#include "scenes/ParkingLots.h"
#include "scenes/RoadSurfaceBuilder.h"
#include "scenes/TerrainBuilder.h"

namespace fb {
namespace {

const GameContent& content() {
  static Log quiet;
  static const GameContent loaded = GameContent::load(GameContent::defaultDir(), quiet);
  return loaded;
}

RoadSurfaces lay(const DrivingSceneSpec& scene, Log& log) {
  std::vector<GroundRect> lots;
  if (scene.world.style == WorldStyle::Parking) lots = ParkingLots::of(scene);
  return RoadSurfaces(RoadBuilder::build(RoadPlan{scene.roads.get(), lots, {}},
                                         RoadSurfaceBuilder::settingsOf(scene.world.style), log));
}

void BM_WorldRoads(benchmark::State& state, const char* name) {
  const DrivingSceneSpec& scene = *content().drivingScene(name);
  Log log;
  std::size_t vertices = 0;
  for (auto _ : state) {
    RoadSurfaces roads = lay(scene, log);
    vertices = roads.mesh.vertices.size();
    benchmark::DoNotOptimize(roads.mesh.indices.data());
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_WorldTerrain(benchmark::State& state, const char* name) {
  const GroundSpec& ground = content().drivingScene(name)->world.ground;
  for (auto _ : state) {
    GroundHeights heights(ground);
    auto hills = TerrainBuilder::hills(ground, heights);
    auto flat = TerrainBuilder::flat(ground, heights);
    benchmark::DoNotOptimize(hills->vertices.data());
    benchmark::DoNotOptimize(flat->vertices.data());
  }
}

void BM_WorldDressing(benchmark::State& state, const char* name) {
  const DrivingSceneSpec& scene = *content().drivingScene(name);
  Log log;
  RoadSurfaces roads = lay(scene, log);
  std::size_t items = 0;
  for (auto _ : state) {
    std::vector<DecorItem> decor = DressingPlan(scene, roads).world();
    items = decor.size();
    benchmark::DoNotOptimize(decor.data());
  }
  state.counters["items"] = static_cast<double>(items);
}

// A driving scene's load again, as Restart and Next do, its roads kept from the first.
void BM_WorldSceneLoad(benchmark::State& state, const char* name, int mode) {
  GameEngine engine;
  bench::startCityLevel(engine, 0, 1);
  DataController::setLastSelectedGameMode(mode);
  engine.scenes().loadNow(name);
  for (auto _ : state) {
    engine.scenes().loadNow(name);
    engine.frame(bench::kDt);
  }
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}

#define FB_WORLD_BENCHES(NAME, MODE)                                               \
  BENCHMARK_CAPTURE(BM_WorldRoads, NAME, #NAME)->Unit(benchmark::kMillisecond);    \
  BENCHMARK_CAPTURE(BM_WorldTerrain, NAME, #NAME)->Unit(benchmark::kMillisecond);  \
  BENCHMARK_CAPTURE(BM_WorldDressing, NAME, #NAME)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_WorldSceneLoad, NAME, #NAME, MODE)->Unit(benchmark::kMillisecond)

FB_WORLD_BENCHES(CityMode, 0);
FB_WORLD_BENCHES(OffRoadMode, 1);
FB_WORLD_BENCHES(SnowMode, 2);
FB_WORLD_BENCHES(ParkingMode, 4);

}  // namespace
}  // namespace fb
