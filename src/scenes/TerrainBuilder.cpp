/*
 * Turns the ground's heights into coloured meshes and hangs them, tile by tile, on one "Terrain"
 * object. Where there is a height grid, hills() makes one vertex for each sample and colours it by
 * height and slope. flat() lays a coarse grid of cells over the whole reach and leaves out those
 * under the hills, so the two meet at the grid's edges without overlapping. Both give their
 * triangles through quad(), which fixes the winding and the diagonal.
 */
#include "scenes/TerrainBuilder.h"

#include <algorithm>
#include <vector>

#include "look/MeshTiles.h"
#include "roads/ValueNoise.h"
#include "scenes/GroundHeights.h"

namespace fb {

namespace {
const glm::vec3 kEarth{0.36f, 0.27f, 0.17f};
const glm::vec3 kDryGrass{0.36f, 0.38f, 0.16f};
// The flat ground's cells: large, as it is flat; small enough for its colour to vary.
constexpr float kFlatCell = 50.0f;

// Eases from 0 at `lo` to 1 at `hi`, level at both ends, and needs lo below hi. For a height of 11
// between 4 and 18, t is 0.5 and so is the result.
float smooth(float lo, float hi, float x) {
  float t = std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Patches of lighter and darker ground, metres across, so a field is not one flat colour.
glm::vec3 mottled(glm::vec3 colour, glm::vec2 at, float scale) {
  // Two sizes of patch are blended: at a scale of 40 the second noise works at 12. The weights add
  // up to 1, so the tint stays within 0.12 of the noise's own range.
  float n = 0.6f * valueNoise(at / scale) + 0.4f * valueNoise(at / (0.3f * scale));
  return glm::clamp(colour * (1.0f + 0.12f * n), glm::vec3(0.0f), glm::vec3(1.0f));
}

glm::vec3 hillColour(const GroundSpec& look, glm::vec2 at, float height, glm::vec3 normal) {
  glm::vec3 grass = glm::mix(look.colour, kDryGrass, smooth(4.0f, 18.0f, height));
  // One minus normal.y grows with the slope: 0 on the level, 0.18 at about 35 degrees, where earth
  // starts to show, and 0.4 at about 53, where no grass is left.
  glm::vec3 c = glm::mix(grass, kEarth, smooth(0.18f, 0.4f, 1.0f - normal.y));
  return mottled(c, at, 40.0f);
}

void quad(LookMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // a (x, z), b (x + 1, z), c (x, z + 1), d (x + 1, z + 1), wound to face up; cut from b to c
  // as the physics cuts a height field's cell.
  mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
}

// The axis' stops from -reach to reach every cell, with the hole's edges among them.
std::vector<float> stops(float reach, float lo, float hi, bool hole) {
  std::vector<float> out;
  // The loop stops short of `reach`, which is added by itself, so the last stop is exact even if
  // the reach is no multiple of the cell.
  for (float v = -reach; v < reach; v += kFlatCell) out.push_back(v);
  out.push_back(reach);
  if (hole) out.insert(out.end(), {std::clamp(lo, -reach, reach), std::clamp(hi, -reach, reach)});
  std::sort(out.begin(), out.end());
  // An edge that falls exactly on a regular stop, or two edges clamped to the same end, would
  // otherwise make cells of no width.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}
}  // namespace

void TerrainBuilder::build(SceneKit& kit, const GroundSpec& look, const GroundHeights& ground) {
  GameObject& terrain = kit.object("Terrain");
  if (ground.grid()) {
    for (auto& tile : MeshTiles::split(*hills(look, ground), kHillTile)) {
      terrain.addComponent<MeshLook>().mesh = tile;
    }
  }
  for (auto& tile : MeshTiles::split(*flat(look, ground), kFlatTile)) {
    terrain.addComponent<MeshLook>().mesh = tile;
  }
}

std::shared_ptr<const LookMesh> TerrainBuilder::hills(const GroundSpec& look,
                                                      const GroundHeights& ground) {
  auto mesh = std::make_shared<LookMesh>();
  const HeightGrid* grid = ground.grid().get();
  if (!grid) return mesh;
  glm::vec2 corner = ground.corner();
  // Vertices on the border ask for neighbours outside the grid; clamping gives them the border's
  // own height instead of a read past the array.
  auto h = [grid](int c, int r) {
    c = std::clamp(c, 0, grid->columns - 1);
    r = std::clamp(r, 0, grid->rows - 1);
    return grid->heights[static_cast<std::size_t>(r) * grid->columns + c];
  };
  mesh->vertices.reserve(grid->heights.size());
  for (int r = 0; r < grid->rows; ++r) {
    for (int c = 0; c < grid->columns; ++c) {
      glm::vec2 at = corner + grid->spacing * glm::vec2(c, r);
      // The slope comes from the neighbours on either side, two spacings apart. With a spacing of
      // 2 and heights 0 to the left and 4 to the right it is (-4, 4, 0), so normal.y is 0.71: a
      // slope of 45 degrees, about half earth.
      glm::vec3 normal = glm::normalize(
          glm::vec3(h(c - 1, r) - h(c + 1, r), 2.0f * grid->spacing, h(c, r - 1) - h(c, r + 1)));
      mesh->vertices.push_back(
          {{at.x, h(c, r), at.y}, normal, glm::vec4(hillColour(look, at, h(c, r), normal), 1.0f)});
    }
  }
  // Must match the order the vertices were pushed in, row by row.
  auto index = [grid](int c, int r) { return static_cast<std::uint32_t>(r * grid->columns + c); };
  for (int r = 0; r + 1 < grid->rows; ++r) {
    for (int c = 0; c + 1 < grid->columns; ++c) {
      quad(*mesh, index(c, r), index(c + 1, r), index(c, r + 1), index(c + 1, r + 1));
    }
  }
  return mesh;
}

std::shared_ptr<const LookMesh> TerrainBuilder::flat(const GroundSpec& look,
                                                     const GroundHeights& ground) {
  auto mesh = std::make_shared<LookMesh>();
  bool hole = ground.grid() != nullptr;
  glm::vec2 lo = ground.corner();
  glm::vec2 hi = lo + ground.extent();
  std::vector<float> xs = stops(kReach, lo.x, hi.x, hole);
  std::vector<float> zs = stops(kReach, lo.y, hi.y, hole);
  auto columns = static_cast<std::uint32_t>(xs.size());
  for (float z : zs) {
    for (float x : xs) {
      mesh->vertices.push_back({{x, kFlatHeight, z},
                                {0.0f, 1.0f, 0.0f},
                                glm::vec4(mottled(look.colour, {x, z}, 120.0f), 1.0f)});
    }
  }
  for (std::uint32_t r = 0; r + 1 < zs.size(); ++r) {
    for (std::uint32_t c = 0; c + 1 < columns; ++c) {
      // The hole's edges are stops themselves, so a cell lies wholly inside or wholly outside and
      // its middle is enough to tell. Vertices inside the hole stay in the mesh, unused, which
      // keeps the index sum below simple.
      glm::vec2 middle(0.5f * (xs[c] + xs[c + 1]), 0.5f * (zs[r] + zs[r + 1]));
      bool underHills =
          hole && glm::all(glm::greaterThan(middle, lo)) && glm::all(glm::lessThan(middle, hi));
      if (underHills) continue;
      std::uint32_t a = r * columns + c;
      quad(*mesh, a, a + 1, a + columns, a + columns + 1);
    }
  }
  return mesh;
}

}  // namespace fb
