/*
 * Thins out pick-ups in one pass, comparing each with the ones already kept through a grid of
 * cells, so the cost does not grow with every pair. Height is ignored.
 */
#include "content/PickUpSpacing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "content/ContentReader.h"

namespace fb {

namespace {
glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}

// Cells kLeast wide: a kept pick-up too near lies in the item's cell or one beside it.
using Cell = std::int64_t;
// Packs a cell's two indices into one key: x = 5, z = -1 gives cells 2 and -1, so 2000005. Two
// distant cells may share a key, which does no harm because keep() measures the real distance.
Cell cellOf(glm::vec2 p, int dx, int dz) {
  auto x = static_cast<std::int64_t>(std::floor(p.x / PickUpSpacing::kLeast)) + dx;
  auto z = static_cast<std::int64_t>(std::floor(p.y / PickUpSpacing::kLeast)) + dz;
  return x * 1000003 + z;
}

std::string metres(float m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(m));
  return text;
}
}  // namespace

std::vector<bool> PickUpSpacing::keep(ContentReader& in, const std::vector<Item>& items,
                                      const std::string& where) {
  std::vector<bool> kept(items.size(), true);
  std::unordered_map<Cell, std::vector<std::size_t>> cells;
  std::string first;
  int dropped = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    glm::vec2 p = ground(items[i].position);
    std::optional<std::size_t> near;
    for (int dx = -1; dx <= 1 && !near; ++dx) {
      for (int dz = -1; dz <= 1 && !near; ++dz) {
        auto cell = cells.find(cellOf(p, dx, dz));
        if (cell == cells.end()) continue;
        for (std::size_t k : cell->second) {
          if (glm::distance(p, ground(items[k].position)) < kLeast) near = k;
        }
      }
    }
    if (!near) {
      // Only kept items enter the grid, so a dropped one pushes nobody else out: at x = 0, 2 and 4
      // the second is dropped, and the third stays, 4 m from the first.
      cells[cellOf(p, 0, 0)].push_back(i);
      continue;
    }
    kept[i] = false;
    // Only the first drop is described, so a large pile gives one error line.
    if (dropped++ == 0) {
      first = items[i].name + " lies " + metres(glm::distance(p, ground(items[*near].position))) +
              " from " + items[*near].name;
    }
  }
  if (dropped > 0) {
    in.error(where, "",
             first + ", where their volumes touch (pick-ups stand at least " + metres(kLeast) +
                 " apart): " + std::to_string(dropped) +
                 (dropped == 1 ? " pick-up is dropped" : " pick-ups are dropped"));
  }
  return kept;
}

}  // namespace fb
