// Reading a model: a GLB of a grid of triangles in four primitives of two materials under a
// few nested nodes, parsed, checked and mirrored into the engine's axes, from memory (the
// disk's read left out). The argument is the vertex count; 30,000 is about a detailed bus.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/GlbBuilder.h"
#include "model/ModelLoader.h"

namespace {

// `side` x `side` vertices a primitive, every square of the grid two triangles.
std::string gridModel(int side) {
  fb::test::GlbBuilder b;
  b.material("livery", {0.8f, 0.1f, 0.1f, 1.0f});
  b.material("glass", {0.2f, 0.3f, 0.4f, 0.3f});
  b.json["materials"][1]["alphaMode"] = "BLEND";
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      positions.emplace_back(static_cast<float>(x) / side, static_cast<float>(y) / side, 0.0f);
      normals.emplace_back(0.0f, 0.0f, 1.0f);
      if (x + 1 == side || y + 1 == side) continue;
      const auto at = static_cast<std::uint32_t>(y * side + x);
      const auto up = at + static_cast<std::uint32_t>(side);
      indices.insert(indices.end(), {at, at + 1, up, at + 1, up + 1, up});
    }
  }
  const int p = b.vec3s(positions);
  const int n = b.vec3s(normals);
  const int i = b.indices(indices);
  nlohmann::json primitives = nlohmann::json::array();
  for (int part = 0; part < 4; ++part) {
    primitives.push_back(
        {{"attributes", {{"POSITION", p}, {"NORMAL", n}}}, {"indices", i}, {"material", part % 2}});
  }
  b.json["meshes"].push_back({{"name", "body"}, {"primitives", primitives}});
  const int body = b.node("Body", 0);
  for (const char* wheel : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
    const int node = b.node(wheel);
    b.json["nodes"][static_cast<std::size_t>(node)]["translation"] = {0.9, 0.5, 2.0};
    b.child(body, node);
  }
  return b.glb();
}

void BM_LoadModel(benchmark::State& state) {
  const int side = static_cast<int>(std::sqrt(static_cast<double>(state.range(0)) / 4.0));
  const std::string bytes = gridModel(side);
  for (auto _ : state) {
    fb::Log log;
    benchmark::DoNotOptimize(fb::ModelLoader::parse(bytes, "grid", "grid.glb", log));
  }
  state.counters["file_kib"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_LoadModel)->Arg(2000)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
