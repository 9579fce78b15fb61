/*
 * Turns a field of values on a grid into flat or mounded surfaces and upright faces. Both start
 * from eachTriangle, which cuts the cells in range into two triangles and hands them to a
 * callback. For a band, slice clips each triangle to a range of values and emits it at once; for a
 * wall, the callback only gathers short segments, which contours chains into lines and face turns
 * into quads. Points are matched by integer key, not by position, so the caches and the chaining
 * rely on crossing giving a shared edge one key per level.
 */
#include "roads/BandMesher.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "roads/Simplify.h"

namespace fb {

namespace {
constexpr float kPi = 3.14159265f;
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// A face leaves out the corners of its contour that stray less than this from a straight line:
// a straight kerb is one quad, whatever the grid.
constexpr float kWallTolerance = 0.01f;

float smooth(float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

glm::vec2 rightOf(const glm::vec2& d) {
  return glm::vec2(d.y, -d.x);
}
}  // namespace

std::size_t BandMesher::KeyHash::operator()(const Key& k) const {
  auto x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.node.x));
  // Narrowed to 32 bits first: a negative z widened directly would set the upper half to ones and
  // wipe out x in the OR below.
  auto z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.node.y));
  std::uint64_t h = (x << 32 | z) * 0x9e3779b97f4a7c15ull;
  h ^= static_cast<std::uint64_t>(k.edge * 8 + k.level) * 0xc2b2ae3d27d4eb4full;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

BandMesher::Point BandMesher::node(const RoadField::Block& block, const glm::ivec2& base, int x,
                                   int z) const {
  Point p;
  // The key is the node's place in the whole grid, not in the block, so two tiles give a node on
  // their common border equal keys.
  p.key.node = base + glm::ivec2(x, z);
  p.from = p.to = p.key.node;
  p.ground = field_.position(p.key.node);
  auto slot = static_cast<std::size_t>(z * RoadField::Block::kSide + x);
  p.value = block.value[slot];
  p.height = block.height[slot];
  return p;
}

BandMesher::Point BandMesher::crossing(const Side& side, float level, int levelIndex) const {
  // The ends go back to the grid edge's own order, so the triangles on both sides of it get the
  // same key and the same rounding. With -1 at `a` and 3 at `b`, level 0 gives t = 0.25. Callers
  // pass a side with one end below the level and the other not, so the divisor is not zero.
  const Point& a = side.reversed ? *side.to : *side.from;
  const Point& b = side.reversed ? *side.from : *side.to;
  Point p;
  p.key = Key{a.key.node, side.edge, levelIndex};
  p.from = a.key.node;
  p.to = b.key.node;
  p.t = (level - a.value) / (b.value - a.value);
  p.ground = a.ground + p.t * (b.ground - a.ground);
  p.value = level;
  p.height = a.height + p.t * (b.height - a.height);
  return p;
}

glm::vec2 BandMesher::gradient(const Point& p) const {
  glm::vec2 g = field_.gradient(p.from);
  return p.from == p.to ? g : glm::mix(g, field_.gradient(p.to), p.t);
}

// Each cell with a node inside [lo, hi] or a band edge through it, as its two triangles
// (counter-clockwise seen from above), with their sides and the field's slope over them.
template <typename Triangle>
void BandMesher::eachTriangle(float lo, float hi, Triangle&& triangle) const {
  const float c = field_.cell();
  RoadField::Block block;
  for (const glm::ivec2& base : field_.tiles()) {
    field_.block(base, block);
    // Bounds are inclusive, so a wall can pass its level as both `lo` and `hi`. The same test is
    // repeated for each cell below.
    if (block.least > hi || block.most < lo || block.least >= field_.far()) continue;
    for (int z = 0; z < RoadField::kTile; ++z) {
      for (int x = 0; x < RoadField::kTile; ++x) {
        Point n00 = node(block, base, x, z);
        Point n10 = node(block, base, x + 1, z);
        Point n01 = node(block, base, x, z + 1);
        Point n11 = node(block, base, x + 1, z + 1);
        float least = std::min({n00.value, n10.value, n01.value, n11.value});
        float most = std::max({n00.value, n10.value, n01.value, n11.value});
        if (least > hi || most < lo || least >= field_.far()) continue;
        // The sides point at the four local nodes, so a callback must copy the points it keeps.
        // Both triangles share the diagonal from n00 to n11, and each takes its slope from its two
        // axis-aligned sides.
        triangle(std::array<Side, 3>{Side{&n00, &n10, 1, false}, Side{&n10, &n11, 2, false},
                                     Side{&n11, &n00, 3, true}},
                 glm::vec2(n10.value - n00.value, n11.value - n10.value) / c);
        triangle(std::array<Side, 3>{Side{&n00, &n11, 3, false}, Side{&n11, &n01, 1, true},
                                     Side{&n01, &n00, 2, true}},
                 glm::vec2(n11.value - n01.value, n01.value - n00.value) / c);
      }
    }
  }
}

float Band::level(int k) const {
  // The outer levels are returned as given, free of rounding, so bands that share a bound cut at
  // exactly the same value. With lo 0, hi 2 and 4 slices, level 1 is 0.5.
  if (k <= 0) return lo;
  if (k >= slices) return hi;
  return lo + (hi - lo) * static_cast<float>(k) / static_cast<float>(slices);
}

void BandMesher::band(const Band& band) {
  // One cache for every slice: neighbouring slices share the vertices on the level between.
  Cache cache;
  // A slice count of 0 or less still lays one slice, as level(1) then returns `hi`.
  int slices = std::isfinite(band.lo) ? std::max(1, band.slices) : 1;
  for (int k = 0; k < slices; ++k) slice(band, k, cache);
}

void BandMesher::slice(const Band& band, int k, Cache& cache) {
  const float lo = band.level(k);
  const float hi = band.level(k + 1);
  const bool bounded = std::isfinite(lo);
  eachTriangle(lo, hi, [&](const std::array<Side, 3>& sides, const glm::vec2&) {
    // The triangle's part within the slice, walked round its sides: a convex polygon.
    std::array<Point, 6> corners;
    std::size_t count = 0;
    for (const Side& side : sides) {
      float from = side.from->value;
      float to = side.to->value;
      if ((!bounded || from > lo) && from < hi) corners[count++] = *side.from;
      std::array<std::pair<float, int>, 2> levels{{{lo, k}, {hi, k + 1}}};
      // Crossings must come in walking order or the polygon would fold over itself. From 3 down to
      // -1 with lo 0 and hi 2, the side meets 2 first, then 0.
      if (from > to) std::swap(levels[0], levels[1]);
      for (const auto& [level, which] : levels) {
        if (!std::isfinite(level)) continue;
        if ((from < level) != (to < level)) corners[count++] = crossing(side, level, which);
      }
    }
    if (count < 3) return;
    // The polygon is convex, so a fan from its first corner covers it and keeps the triangle's
    // winding. Two levels can leave at most five corners.
    std::uint32_t first = bandVertex(band, corners[0], cache);
    std::uint32_t previous = bandVertex(band, corners[1], cache);
    for (std::size_t i = 2; i < count; ++i) {
      std::uint32_t next = bandVertex(band, corners[i], cache);
      out_.triangle(band.surface, first, previous, next);
      previous = next;
    }
  });
}

void BandMesher::wall(const Wall& wall) {
  // The pieces of the level's contour, each cell's triangle giving one, turned so the face
  // looks to the right of the way from its first end to its second.
  std::vector<std::array<Point, 2>> pieces;
  eachTriangle(
      wall.level, wall.level, [&](const std::array<Side, 3>& sides, const glm::vec2& slope) {
        std::array<Point, 2> ends;
        std::size_t count = 0;
        for (const Side& side : sides) {
          // A node exactly on the level counts as above it, so either no side changes or exactly
          // two do.
          if ((side.from->value < wall.level) != (side.to->value < wall.level) && count < 2) {
            ends[count++] = crossing(side, wall.level, 0);
          }
        }
        if (count < 2) return;
        // The slope points towards higher values, away from the road, so a face looking at the
        // road takes its opposite.
        glm::vec2 facing = wall.facesRoad ? -slope : slope;
        // Besides setting the side the face looks to, this gives neighbouring pieces one
        // direction, so that one's end is the next one's start, as contours needs.
        if (glm::dot(rightOf(ends[1].ground - ends[0].ground), facing) < 0.0f) {
          std::swap(ends[0], ends[1]);
        }
        pieces.push_back(ends);
      });
  for (const std::vector<Point>& loop : contours(pieces)) face(wall, loop);
}

std::vector<std::vector<BandMesher::Point>> BandMesher::contours(
    const std::vector<std::array<Point, 2>>& pieces) {
  std::unordered_map<Key, std::size_t, KeyHash> startingAt;
  for (std::size_t i = 0; i < pieces.size(); ++i) startingAt.emplace(pieces[i][0].key, i);
  std::vector<bool> used(pieces.size(), false);
  std::vector<std::vector<Point>> out;
  for (std::size_t first = 0; first < pieces.size(); ++first) {
    if (used[first]) continue;
    std::vector<Point>& line = out.emplace_back();
    line.push_back(pieces[first][0]);
    // Stops at a piece already used, which closes a loop on its own start. An open contour first
    // met in its middle comes out as two lines: the later one ends on the point where the earlier
    // began.
    for (std::size_t at = first; !used[at];) {
      used[at] = true;
      line.push_back(pieces[at][1]);
      auto next = startingAt.find(pieces[at][1].key);
      if (next == startingAt.end()) break;
      at = next->second;
    }
  }
  return out;
}

void BandMesher::face(const Wall& wall, const std::vector<Point>& line) {
  std::vector<glm::vec2> ground;
  ground.reserve(line.size());
  for (const Point& p : line) ground.push_back(p.ground);
  // Quads along the line share vertices at their common ends, and so their normals. The cache
  // cannot outlive the wall, since its vertices carry that wall's heights and colour.
  Cache cache;
  std::vector<std::size_t> kept = keptPoints(ground, kWallTolerance);
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    const Point& from = line[kept[k]];
    const Point& to = line[kept[k + 1]];
    out_.quad(wall.surface, wallVertex(wall, from, false, cache),
              wallVertex(wall, to, false, cache), wallVertex(wall, to, true, cache),
              wallVertex(wall, from, true, cache));
  }
}

std::uint32_t BandMesher::bandVertex(const Band& band, const Point& p, Cache& cache) {
  auto [it, added] = cache.try_emplace(p.key, 0u);
  if (!added) return it->second;
  RoadVertex v;
  float u = std::isfinite(band.lo) ? (p.value - band.lo) / (band.hi - band.lo) : 0.0f;
  float rise = 0.0f;
  v.colour = band.colour;
  if (band.shape == Band::Shape::Mound) {
    // Sine squared is level at both edges and at the crest, so the mound meets flat neighbours
    // without a crease. With a rise of 0.4, u = 0.25 gives 0.2 and u = 0.5 the full 0.4.
    float s = std::sin(kPi * u);
    rise = band.rise * s * s;
    // The derivative of the rise by field value; multiplied by the field's gradient it becomes the
    // slope over the ground, which tilts the normal.
    float slope = band.rise * kPi * std::sin(2.0f * kPi * u) / (band.hi - band.lo);
    glm::vec2 g = gradient(p);
    v.normal = glm::normalize(glm::vec3(-slope * g.x, 1.0f, -slope * g.y));
  } else {
    v.normal = kUp;
  }
  // Opacity is full at `lo` and gone at `hi`; at u = 0.25 about 0.84 of it is left.
  if (band.shape == Band::Shape::Fade) v.colour.a *= 1.0f - smooth(u);
  v.position = glm::vec3(p.ground.x, p.height + band.lift + rise, p.ground.y);
  // Ground coordinates carry the texture across slices and bands without a seam.
  v.uv = p.ground;
  it->second = out_.vertex(band.surface, v);
  return it->second;
}

std::uint32_t BandMesher::wallVertex(const Wall& wall, const Point& p, bool top, Cache& cache) {
  Key key = p.key;
  // Wall points all carry level index 0, so that slot is free to tell the top vertex from the
  // bottom one.
  key.level = top ? 1 : 0;
  auto [it, added] = cache.try_emplace(key, 0u);
  if (!added) return it->second;
  glm::vec2 g = gradient(p);
  if (!wall.facesRoad) g = -g;
  float length = glm::length(g);
  RoadVertex v;
  v.position = glm::vec3(p.ground.x, p.height + (top ? wall.top : wall.bottom), p.ground.y);
  // A flat spot in the field has no direction to face, and dividing by its zero length would give
  // NaN.
  v.normal = length > 0.0f ? glm::vec3(-g.x, 0.0f, -g.y) / length : kUp;
  v.uv = glm::vec2(p.ground.x + p.ground.y, top ? wall.top - wall.bottom : 0.0f);
  v.colour = wall.colour;
  it->second = out_.vertex(wall.surface, v);
  return it->second;
}

}  // namespace fb
