#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "look/MeshLook.h"
#include "roads/RoadMesh.h"

namespace fb {

/// Where a mesh covers the ground, seen from above: its triangles bucketed on the ground, so a
/// point is found on or off it without looking at every triangle. What keeps the decor off the
/// roads, and what tells a test that a lane lies on the road drawn for it.
class MeshFootprint {
 public:
  /// The triangles of the surfaces `keep` accepts.
  MeshFootprint(const RoadMesh& mesh, bool (*keep)(Surface));
  explicit MeshFootprint(const LookMesh& mesh);

  /// Whether a triangle lies over the point (x, z), edges included.
  bool covers(glm::vec2 p) const;
  /// Whether it covers the point or any point of a circle of `radius` round it (eight of them).
  bool touches(glm::vec2 p, float radius) const;
  bool empty() const { return triangles_.empty(); }

 private:
  struct Triangle {
    glm::vec2 a, b, c;
  };
  void add(const Triangle& t);
  static bool inside(const Triangle& t, glm::vec2 p);
  static std::int64_t key(glm::ivec2 bucket);
  static glm::ivec2 bucketOf(glm::vec2 p);

  std::vector<Triangle> triangles_;
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> buckets_;
};

}  // namespace fb
