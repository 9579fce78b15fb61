#include "scenes/RoadLookMesh.h"

#include <limits>
#include <vector>

#include "scenes/GroundHeights.h"

namespace fb {

namespace {
constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

bool fades(const RoadVertex& v) {
  return v.colour.a < 1.0f;
}

// Copies the corners a mesh uses once each, in the order its triangles first use them.
struct Collector {
  LookMesh mesh;
  std::vector<std::uint32_t> remap;

  void add(const RoadMesh& from, std::uint32_t index, const GroundHeights& ground, float lift) {
    if (remap[index] == kUnused) {
      const RoadVertex& v = from.vertices[index];
      glm::vec3 p = v.position;
      p.y += ground.at({p.x, p.z}) + lift;
      // What faces up tilts with the hill under it; the kerbs' upright faces keep their own.
      glm::vec3 n = v.normal.y > 0.99f ? ground.normal({p.x, p.z}) : v.normal;
      remap[index] = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back({p, n, v.colour});
    }
    mesh.indices.push_back(remap[index]);
  }
};
}  // namespace

RoadLookMeshes RoadLookMesh::of(const RoadMesh& mesh, const GroundHeights& ground) {
  float lift = ground.grid() ? kHillLift : 0.0f;
  Collector solid{{}, std::vector<std::uint32_t>(mesh.vertices.size(), kUnused)};
  Collector blend{{}, std::vector<std::uint32_t>(mesh.vertices.size(), kUnused)};
  blend.mesh.blend = true;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t* t = &mesh.indices[i];
    bool seeThrough =
        fades(mesh.vertices[t[0]]) || fades(mesh.vertices[t[1]]) || fades(mesh.vertices[t[2]]);
    Collector& into = seeThrough ? blend : solid;
    for (int k = 0; k < 3; ++k) into.add(mesh, t[k], ground, lift);
  }
  return {std::make_shared<const LookMesh>(std::move(solid.mesh)),
          std::make_shared<const LookMesh>(std::move(blend.mesh))};
}

}  // namespace fb
