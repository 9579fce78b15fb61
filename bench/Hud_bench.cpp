// The driving HUD's minimap over City's roads for one frame: the roads near the bus turned and
// clipped to its circle, the route, the stops and the bus, into a draw list kept between frames.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <vector>

#include "BenchGame.h"
#include "engine/World.h"
#include "host/GameEngine.h"
#include "look/DrivingHud.h"
#include "window/HudCanvas.h"
#include "window/Minimap.h"

namespace fb {
namespace {

void BM_MinimapCityLevel1(benchmark::State& state) {
  GameEngine engine;
  bench::startCityLevel(engine, 0, 400);
  const DrivingHud* hud = nullptr;
  engine.world().eachListed<DrivingHud>([&hud](const DrivingHud& h) { hud = &h; });
  if (!hud) {
    state.SkipWithError("City level 1 has no DrivingHud");
    return;
  }
  ImGui::CreateContext();
  ImFont* font = ImGui::GetIO().Fonts->AddFontDefault();
  ImGui::GetIO().Fonts->Build();
  ImDrawList draw(ImGui::GetDrawListSharedData());
  std::vector<UiRecord> records;
  std::size_t used = 0;
  HudCanvas canvas{draw, font, {1280.0f, 720.0f}, 1.0f, records, used};
  Minimap map;
  auto frame = [&] {
    draw._ResetForNewFrame();
    draw.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 720.0f));
    used = 0;
    map.draw(*hud, canvas);
  };
  frame();  // the roads' boxes, and the draw list's room
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(draw.VtxBuffer.Data);
  }
  bench::reportAllocations(state, before);
  state.counters["roads"] = hud->map ? static_cast<double>(hud->map->roads.size()) : 0.0;
  state.counters["vertices"] = static_cast<double>(draw.VtxBuffer.Size);
  ImGui::DestroyContext();
}
BENCHMARK(BM_MinimapCityLevel1);

}  // namespace
}  // namespace fb
