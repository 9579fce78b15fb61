#include "look/MeshTiles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace fb {

namespace {
constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

struct Placed {
  std::pair<long, long> tile;  // (z, x)
  std::size_t first;           // the triangle's first index in the whole mesh
};

bool valid(const LookMesh& mesh, const std::uint32_t* t) {
  const std::size_t n = mesh.vertices.size();
  return t[0] < n && t[1] < n && t[2] < n;
}
}  // namespace

// Two passes, so that no corner costs an allocation: each triangle's tile first, then tile by
// tile its corners renumbered through one table, cleared behind each tile.
std::vector<std::shared_ptr<const LookMesh>> MeshTiles::split(const LookMesh& mesh, float size) {
  const float cell = size > 0.0f ? size : 1.0f;
  std::vector<Placed> placed;
  placed.reserve(mesh.indices.size() / 3);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t* t = &mesh.indices[i];
    if (!valid(mesh, t)) continue;
    glm::vec3 centre = (mesh.vertices[t[0]].position + mesh.vertices[t[1]].position +
                        mesh.vertices[t[2]].position) /
                       3.0f;
    placed.push_back(
        {{std::lround(std::floor(centre.z / cell)), std::lround(std::floor(centre.x / cell))}, i});
  }
  // Ordered by (z, x) and, within a tile, as the triangles came: the same mesh always comes out
  // the same.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.tile < b.tile; });
  std::vector<std::shared_ptr<const LookMesh>> out;
  std::vector<std::uint32_t> corner(mesh.vertices.size(), kUnused);
  for (std::size_t begin = 0; begin < placed.size();) {
    std::size_t end = begin;
    while (end < placed.size() && placed[end].tile == placed[begin].tile) ++end;
    auto tile = std::make_shared<LookMesh>();
    tile->blend = mesh.blend;
    tile->indices.reserve(3 * (end - begin));
    for (std::size_t p = begin; p < end; ++p) {
      for (std::size_t k = 0; k < 3; ++k) {
        const std::uint32_t index = mesh.indices[placed[p].first + k];
        if (corner[index] == kUnused) {
          corner[index] = static_cast<std::uint32_t>(tile->vertices.size());
          tile->vertices.push_back(mesh.vertices[index]);
        }
        tile->indices.push_back(corner[index]);
      }
    }
    for (std::size_t p = begin; p < end; ++p) {
      for (std::size_t k = 0; k < 3; ++k) corner[mesh.indices[placed[p].first + k]] = kUnused;
    }
    out.push_back(std::move(tile));
    begin = end;
  }
  return out;
}

}  // namespace fb
