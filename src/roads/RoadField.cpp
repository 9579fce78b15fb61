/*
 * Keeps a sparse grid of signed distances in tiles of 16 by 16 nodes that are created on demand.
 * The shapes go in first: splat lowers each node to the smallest distance any shape gives it and
 * stores that shape's height with it. wobble and keepOff then adjust the stored values in place,
 * and the readers sample what is left. Both adjust only tiles that already exist, so they must
 * follow the shapes, and keepOff must follow wobble, which could push a value back onto a level.
 */
#include "roads/RoadField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "roads/ConvexHull.h"
#include "roads/ValueNoise.h"

namespace fb {

namespace {
// Rounds towards negative infinity, where plain integer division rounds towards zero and would put
// nodes -15 to -1 in tile 0. With b = 16, -1 and -16 both give -1, and -17 gives -2.
int floorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

glm::ivec2 tileOf(const glm::ivec2& node) {
  return glm::ivec2(floorDiv(node.x, RoadField::kTile), floorDiv(node.y, RoadField::kTile));
}
}  // namespace

// far_ lies four cells past the reach. splat stores only distances below it, so a node still at
// far_ is one that no shape has touched.
RoadField::RoadField(float cell, float reach)
    : cell_(cell), reach_(reach), far_(reach + 4.0f * cell) {}

RoadField::Tile& RoadField::tileAt(const glm::ivec2& tile) {
  auto [it, added] = tiles_.try_emplace(key(tile));
  if (added) {
    // A new tile must start at far_, because splat keeps the smaller value and a node at 0 would
    // read as lying on the road's edge.
    it->second.value.fill(far_);
    it->second.height.fill(0.0f);
  }
  return it->second;
}

const RoadField::Tile* RoadField::find(const glm::ivec2& node, std::size_t& slot) const {
  glm::ivec2 tile = tileOf(node);
  auto it = tiles_.find(key(tile));
  if (it == tiles_.end()) return nullptr;
  // Stays within 0 to 15 for negative nodes too: node -1 is in tile -1, and -1 + 16 gives local
  // 15.
  glm::ivec2 local = node - tile * kTile;
  slot = static_cast<std::size_t>(local.y * kTile + local.x);
  return &it->second;
}

// Every node within the box, tile by tile; `distance` gives a node's signed distance and the
// height there.
template <typename Distance>
void RoadField::splat(const glm::vec2& lo, const glm::vec2& hi, Distance&& distance) {
  glm::ivec2 first(static_cast<int>(std::floor(lo.x / cell_)),
                   static_cast<int>(std::floor(lo.y / cell_)));
  glm::ivec2 last(static_cast<int>(std::ceil(hi.x / cell_)),
                  static_cast<int>(std::ceil(hi.y / cell_)));
  glm::ivec2 firstTile = tileOf(first);
  glm::ivec2 lastTile = tileOf(last);
  for (int tz = firstTile.y; tz <= lastTile.y; ++tz) {
    for (int tx = firstTile.x; tx <= lastTile.x; ++tx) {
      Tile& tile = tileAt(glm::ivec2(tx, tz));
      glm::ivec2 base = glm::ivec2(tx, tz) * kTile;
      // Clips the box to this tile, in local nodes. For x from -3 to 5, tile -1 takes 13 to 15 and
      // tile 0 takes 0 to 5.
      glm::ivec2 from = glm::max(first, base) - base;
      glm::ivec2 to = glm::min(last, base + glm::ivec2(kTile - 1)) - base;
      for (int z = from.y; z <= to.y; ++z) {
        for (int x = from.x; x <= to.x; ++x) {
          auto slot = static_cast<std::size_t>(z * kTile + x);
          float y = 0.0f;
          float d = distance(position(base + glm::ivec2(x, z)), y);
          // The smallest distance wins, which makes the union of the shapes. On a tie the earlier
          // shape keeps its height, so the order in which shapes are added can matter.
          if (d < tile.value[slot]) {
            tile.value[slot] = d;
            tile.height[slot] = y;
          }
        }
      }
    }
  }
}

// Distance is measured on the ground only. The box grows by the radius and the reach, so every
// node within reach of the capsule's edge is visited.
void RoadField::capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  glm::vec2 ga(a.x, a.z);
  glm::vec2 ab = glm::vec2(b.x, b.z) - ga;
  float span = glm::dot(ab, ab);
  float out = radius + reach_;
  splat(glm::min(ga, ga + ab) - out, glm::max(ga, ga + ab) + out,
        [&](const glm::vec2& p, float& y) {
          // Clamping rounds off the ends. A segment without ground length becomes a disc around a,
          // at a's height.
          float t = span > 0.0f ? std::clamp(glm::dot(p - ga, ab) / span, 0.0f, 1.0f) : 0.0f;
          y = a.y + t * (b.y - a.y);
          return glm::distance(p, ga + t * ab) - radius;
        });
}

void RoadField::polygon(const std::vector<glm::vec2>& outline, float y) {
  if (outline.size() < 3) return;
  glm::vec2 lo = outline.front();
  glm::vec2 hi = outline.front();
  for (const glm::vec2& p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  splat(lo - reach_, hi + reach_, [&](const glm::vec2& p, float& height) {
    height = y;
    bool inside = true;
    float nearest = std::numeric_limits<float>::max();
    // The distance is to the nearest edge, and its sign comes from the cross products: a point is
    // inside only if none is negative. One wrong side is enough to be outside, so the test holds
    // only for a convex outline in the expected winding.
    for (std::size_t i = 0; i < outline.size(); ++i) {
      glm::vec2 a = outline[i];
      glm::vec2 ab = outline[(i + 1) % outline.size()] - a;
      float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::distance(p, a + t * ab));
      inside = inside && cross(ab, p - a) >= 0.0f;
    }
    return inside ? -nearest : nearest;
  });
}

void RoadField::wobble(float amplitude, float wavelength) {
  for (auto& [k, tile] : tiles_) {
    // Undoes key(): x is in the high 32 bits and z in the low ones, and the signed casts bring
    // negative tiles back.
    glm::ivec2 base(static_cast<std::int32_t>(k >> 32), static_cast<std::int32_t>(k & 0xffffffffu));
    base *= kTile;
    for (int z = 0; z < kTile; ++z) {
      for (int x = 0; x < kTile; ++x) {
        float& v = tile.value[static_cast<std::size_t>(z * kTile + x)];
        // Untouched nodes must stay at far_. Negative noise would bring them below it, and
        // gradient would then take them for nodes in reach.
        if (v >= far_) continue;
        v += amplitude * valueNoise(position(base + glm::ivec2(x, z)) / wavelength);
      }
    }
  }
}

void RoadField::keepOff(const std::vector<float>& levels) {
  const float margin = 0.02f * cell_;
  for (auto& [k, tile] : tiles_) {
    for (float& v : tile.value) {
      for (float level : levels) {
        if (std::abs(v - level) < margin) v = v < level ? level - margin : level + margin;
      }
    }
  }
}

float RoadField::value(const glm::ivec2& node) const {
  std::size_t slot = 0;
  const Tile* tile = find(node, slot);
  return tile ? tile->value[slot] : far_;
}

float RoadField::height(const glm::ivec2& node) const {
  std::size_t slot = 0;
  const Tile* tile = find(node, slot);
  return tile ? tile->height[slot] : 0.0f;
}

glm::vec2 RoadField::gradient(const glm::ivec2& node) const {
  float here = value(node);
  // Across each axis from the neighbours that are in reach, one-sided at the edge of the reach.
  auto slope = [&](const glm::ivec2& step) {
    float ahead = value(node + step);
    float behind = value(node - step);
    // A neighbour at far_ holds a marker and no distance, so using it would give a false steep
    // slope.
    bool hasAhead = ahead < far_;
    bool hasBehind = behind < far_;
    if (hasAhead && hasBehind) return (ahead - behind) / (2.0f * cell_);
    if (hasAhead) return (ahead - here) / cell_;
    if (hasBehind) return (here - behind) / cell_;
    return 0.0f;
  };
  return glm::vec2(slope(glm::ivec2(1, 0)), slope(glm::ivec2(0, 1)));
}

// Both formulas give v00 + f.x * (v11 - v00) on the diagonal, so the surface has no step there.
// With v00 = 0, v10 = 1, v01 = 2, v11 = 4 and f = (0.5, 0.25), the first gives 0.5 + 0.25 * 3 =
// 1.25.
float RoadField::valueAt(const glm::vec2& p) const {
  glm::vec2 scaled = p / cell_;
  glm::vec2 base = glm::floor(scaled);
  glm::ivec2 n(base);
  glm::vec2 f = scaled - base;
  float v00 = value(n);
  float v10 = value(n + glm::ivec2(1, 0));
  float v01 = value(n + glm::ivec2(0, 1));
  float v11 = value(n + glm::ivec2(1, 1));
  // The cell's diagonal runs from its first node to its last, as the mesh cuts it.
  if (f.x >= f.y) return v00 + f.x * (v10 - v00) + f.y * (v11 - v10);
  return v00 + f.x * (v11 - v01) + f.y * (v01 - v00);
}

void RoadField::block(const glm::ivec2& base, Block& out) const {
  out.value.fill(far_);
  out.height.fill(0.0f);
  glm::ivec2 tile = tileOf(base);
  // The tile itself, then the first column of the one after it, the first row of the one above
  // and the first node of the one diagonally past.
  for (glm::ivec2 step : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
    auto it = tiles_.find(key(tile + step));
    // A neighbour that does not exist leaves its border nodes at far_ and height 0, as value() and
    // height() would answer.
    if (it == tiles_.end()) continue;
    glm::ivec2 size = glm::ivec2(step.x ? 1 : kTile, step.y ? 1 : kTile);
    for (int z = 0; z < size.y; ++z) {
      for (int x = 0; x < size.x; ++x) {
        auto from = static_cast<std::size_t>(z * kTile + x);
        // The target rows are 17 wide, not 16. For step (1, 0), node x = 0, z = 5 goes to 5 * 17 +
        // 16 = 101, the last column of row 5.
        auto to =
            static_cast<std::size_t>((z + step.y * kTile) * Block::kSide + x + step.x * kTile);
        out.value[to] = it->second.value[from];
        out.height[to] = it->second.height[from];
      }
    }
  }
  auto [least, most] = std::minmax_element(out.value.begin(), out.value.end());
  out.least = *least;
  out.most = *most;
}

std::vector<glm::ivec2> RoadField::tiles() const {
  std::vector<glm::ivec2> out;
  out.reserve(tiles_.size());
  for (const auto& [k, tile] : tiles_) {
    out.emplace_back(static_cast<std::int32_t>(k >> 32),
                     static_cast<std::int32_t>(k & 0xffffffffu));
  }
  // The map's own order is unspecified, so sorting by z and then x is what makes the order
  // repeatable.
  std::sort(out.begin(), out.end(), [](const glm::ivec2& a, const glm::ivec2& b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
  });
  for (glm::ivec2& t : out) t *= kTile;
  return out;
}

}  // namespace fb
