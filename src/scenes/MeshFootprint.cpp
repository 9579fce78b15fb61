/*
 * Tells whether a point or disc on the ground lies over a mesh. The constructors drop each
 * triangle's height and file it in a grid of square buckets; a query then tests only the triangles
 * in its point's bucket.
 */
#include "scenes/MeshFootprint.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr float kBucket = 8.0f;

float cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}
}  // namespace

MeshFootprint::MeshFootprint(const RoadMesh& mesh, bool (*keep)(Surface)) {
  for (std::size_t s = 0; s < kSurfaceCount; ++s) {
    if (!keep(static_cast<Surface>(s))) continue;
    const SurfaceRange& r = mesh.ranges[s];
    for (std::uint32_t i = r.firstIndex; i + 2 < r.firstIndex + r.indexCount; i += 3) {
      add({ground(mesh.vertices[mesh.indices[i]].position),
           ground(mesh.vertices[mesh.indices[i + 1]].position),
           ground(mesh.vertices[mesh.indices[i + 2]].position)});
    }
  }
}

MeshFootprint::MeshFootprint(const LookMesh& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    add({ground(mesh.vertices[mesh.indices[i]].position),
         ground(mesh.vertices[mesh.indices[i + 1]].position),
         ground(mesh.vertices[mesh.indices[i + 2]].position)});
  }
}

void MeshFootprint::add(const Triangle& t) {
  auto index = static_cast<std::uint32_t>(triangles_.size());
  triangles_.push_back(t);
  // Filed under every bucket its bounding box meets, so a lookup needs no neighbouring buckets.
  glm::ivec2 lo = bucketOf(glm::min(t.a, glm::min(t.b, t.c)));
  glm::ivec2 hi = bucketOf(glm::max(t.a, glm::max(t.b, t.c)));
  for (int x = lo.x; x <= hi.x; ++x) {
    for (int z = lo.y; z <= hi.y; ++z) buckets_[key({x, z})].push_back(index);
  }
}

bool MeshFootprint::inside(const Triangle& t, glm::vec2 p) {
  float area = cross(t.b - t.a, t.c - t.a);
  // An upright face flattens to a line; skipping it avoids dividing by almost zero.
  if (std::abs(area) < 1e-9f) return false;
  // Dividing by the signed area makes the weights positive inside for either winding.
  float wa = cross(t.b - p, t.c - p) / area;
  float wb = cross(t.c - p, t.a - p) / area;
  constexpr float kEdge = -1e-4f;
  return wa >= kEdge && wb >= kEdge && 1.0f - wa - wb >= kEdge;
}

bool MeshFootprint::covers(glm::vec2 p) const {
  auto it = buckets_.find(key(bucketOf(p)));
  if (it == buckets_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](std::uint32_t i) { return inside(triangles_[i], p); });
}

// Samples the centre, then eight points 45 degrees apart on the circle.
bool MeshFootprint::touches(glm::vec2 p, float radius) const {
  if (covers(p)) return true;
  for (int k = 0; k < 8; ++k) {
    float angle = 0.785398163f * static_cast<float>(k);
    if (covers(p + radius * glm::vec2(std::cos(angle), std::sin(angle)))) return true;
  }
  return false;
}

std::int64_t MeshFootprint::key(glm::ivec2 b) {
  // The unsigned cast stops a negative y from sign-extending over the half that holds x.
  return (static_cast<std::int64_t>(b.x) << 32) ^ static_cast<std::uint32_t>(b.y);
}

glm::ivec2 MeshFootprint::bucketOf(glm::vec2 p) {
  // Rounds down, not towards zero: 3 falls in bucket 0 and -3 in bucket -1.
  return {static_cast<int>(std::floor(p.x / kBucket)), static_cast<int>(std::floor(p.y / kBucket))};
}

}  // namespace fb
