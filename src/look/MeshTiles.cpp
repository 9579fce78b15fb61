#include "look/MeshTiles.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace fb {

namespace {
// A tile being filled: its mesh, and where each corner of the whole mesh it uses went in it.
struct Tile {
  LookMesh mesh;
  std::unordered_map<std::uint32_t, std::uint32_t> corners;

  void add(const LookMesh& from, std::uint32_t index) {
    auto [at, fresh] = corners.try_emplace(index, static_cast<std::uint32_t>(mesh.vertices.size()));
    if (fresh) mesh.vertices.push_back(from.vertices[index]);
    mesh.indices.push_back(at->second);
  }
};
}  // namespace

std::vector<std::shared_ptr<const LookMesh>> MeshTiles::split(const LookMesh& mesh, float size) {
  // Ordered by (z, x), so the same mesh always comes out in the same tiles in the same order.
  std::map<std::pair<long, long>, Tile> tiles;
  const float cell = size > 0.0f ? size : 1.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t* t = &mesh.indices[i];
    if (t[0] >= mesh.vertices.size() || t[1] >= mesh.vertices.size() ||
        t[2] >= mesh.vertices.size()) {
      continue;
    }
    glm::vec3 centre = (mesh.vertices[t[0]].position + mesh.vertices[t[1]].position +
                        mesh.vertices[t[2]].position) /
                       3.0f;
    std::pair<long, long> key{std::lround(std::floor(centre.z / cell)),
                              std::lround(std::floor(centre.x / cell))};
    Tile& tile = tiles[key];
    tile.mesh.blend = mesh.blend;
    for (int k = 0; k < 3; ++k) tile.add(mesh, t[k]);
  }
  std::vector<std::shared_ptr<const LookMesh>> out;
  out.reserve(tiles.size());
  for (auto& [key, tile] : tiles)
    out.push_back(std::make_shared<const LookMesh>(std::move(tile.mesh)));
  return out;
}

}  // namespace fb
