#pragma once

// Looks at a roads mesh the way a player sees it from above: which triangles lie over a point,
// how high, and whether the triangles are sound.

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "roads/RoadMesh.h"

namespace fb::test {

/// The triangles of the surfaces `keep` picks, bucketed on the ground.
class TopView {
 public:
  TopView(const RoadMesh& mesh, const std::function<bool(Surface)>& keep) : mesh_(mesh) {
    for (std::size_t s = 0; s < kSurfaceCount; ++s) {
      if (!keep(static_cast<Surface>(s))) continue;
      const SurfaceRange& r = mesh.ranges[s];
      for (std::uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; i += 3) {
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (std::uint32_t k = 0; k < 3; ++k) {
          const glm::vec3& p = mesh.vertices[mesh.indices[i + k]].position;
          lo = glm::min(lo, glm::vec2(p.x, p.z));
          hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
        for (int x = bucket(lo.x); x <= bucket(hi.x); ++x) {
          for (int z = bucket(lo.y); z <= bucket(hi.y); ++z) buckets_[key(x, z)].push_back(i);
        }
      }
    }
  }

  /// The highest of the picked surfaces over `p`, if any lies over it.
  std::optional<float> heightAt(glm::vec2 p) const {
    auto it = buckets_.find(key(bucket(p.x), bucket(p.y)));
    if (it == buckets_.end()) return std::nullopt;
    std::optional<float> best;
    for (std::uint32_t i : it->second) {
      const glm::vec3& a = mesh_.vertices[mesh_.indices[i]].position;
      const glm::vec3& b = mesh_.vertices[mesh_.indices[i + 1]].position;
      const glm::vec3& c = mesh_.vertices[mesh_.indices[i + 2]].position;
      glm::vec2 pa(a.x, a.z), pb(b.x, b.z), pc(c.x, c.z);
      float area = cross(pb - pa, pc - pa);
      if (std::abs(area) < 1e-9f) continue;
      float wa = cross(pb - p, pc - p) / area;
      float wb = cross(pc - p, pa - p) / area;
      float wc = 1.0f - wa - wb;
      const float edge = -1e-5f;
      if (wa < edge || wb < edge || wc < edge) continue;
      float y = wa * a.y + wb * b.y + wc * c.y;
      if (!best || y > *best) best = y;
    }
    return best;
  }
  bool covers(glm::vec2 p) const { return heightAt(p).has_value(); }

 private:
  static float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
  static int bucket(float v) { return static_cast<int>(std::floor(v / 4.0f)); }
  static long long key(int x, int z) { return static_cast<long long>(x) * 1000003LL + z; }

  RoadMesh mesh_;  // a copy: a view may outlive the mesh it was made of
  std::unordered_map<long long, std::vector<std::uint32_t>> buckets_;
};

/// The first fault of the mesh's layout, else empty: ranges that do not tile the arrays in
/// surface order, an index outside its range, a vertex of another surface, a triangle with
/// repeated corners or no area, or one wound against its normals (counter-clockwise seen from
/// the side the normals point to, in the left-handed axes).
inline std::string meshFault(const RoadMesh& mesh) {
  std::uint32_t vertex = 0;
  std::uint32_t index = 0;
  for (std::size_t s = 0; s < kSurfaceCount; ++s) {
    const SurfaceRange& r = mesh.ranges[s];
    if (r.firstVertex != vertex || r.firstIndex != index || r.indexCount % 3 != 0) {
      return std::string("range of ") + surfaceName(static_cast<Surface>(s));
    }
    for (std::uint32_t v = r.firstVertex; v < r.firstVertex + r.vertexCount; ++v) {
      if (mesh.vertices[v].surface != static_cast<Surface>(s)) return "vertex of another surface";
    }
    for (std::uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; i += 3) {
      std::uint32_t t[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
      for (std::uint32_t k : t) {
        if (k < r.firstVertex || k >= r.firstVertex + r.vertexCount) return "index out of range";
      }
      if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) return "repeated corner";
      const RoadVertex& a = mesh.vertices[t[0]];
      const RoadVertex& b = mesh.vertices[t[1]];
      const RoadVertex& c = mesh.vertices[t[2]];
      glm::vec3 facing = glm::cross(c.position - a.position, b.position - a.position);
      if (glm::length(facing) < 2e-6f) {
        return std::string("degenerate ") + surfaceName(static_cast<Surface>(s)) + " triangle";
      }
      if (glm::dot(facing, a.normal + b.normal + c.normal) <= 0.0f) {
        return std::string(surfaceName(static_cast<Surface>(s))) + " triangle wound backwards";
      }
    }
    vertex += r.vertexCount;
    index += r.indexCount;
  }
  if (vertex != mesh.vertices.size() || index != mesh.indices.size()) return "arrays left over";
  return "";
}

}  // namespace fb::test
