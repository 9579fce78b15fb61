// Building a shipped scene's roads mesh, as a scene does once at load, in its own style.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Log.h"
#include "roads/RoadBuilder.h"

namespace fb {
namespace {

// The level file is parsed once, outside the timing. The plan holds a raw pointer to roads owned
// by scene, so scene has to outlive every build.
void BM_RoadsBuild(benchmark::State& state, const char* file, RoadStyle style) {
  Log log;
  DrivingSceneSpec scene = LevelCatalog::load(GameContent::defaultDir() / "levels" / file, log);
  RoadSettings settings;
  settings.style = style;
  RoadPlan plan{scene.roads.get(), {}, {}};
  std::size_t vertices = 0;
  for (auto _ : state) {
    // The mesh dies at the end of each pass, so freeing it is timed as well, and its vertex count
    // is copied out first.
    RoadMesh mesh = RoadBuilder::build(plan, settings, log);
    vertices = mesh.vertices.size();
    benchmark::DoNotOptimize(mesh.indices.data());
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
// The second argument becomes the name's suffix, BM_RoadsBuild/City; the rest are passed on as
// file and style.
BENCHMARK_CAPTURE(BM_RoadsBuild, City, "CityMode.json", RoadStyle::City)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoadsBuild, OffRoad, "OffRoadMode.json", RoadStyle::OffRoad)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoadsBuild, Snow, "SnowMode.json", RoadStyle::Snow)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb
