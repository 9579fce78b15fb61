#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "roads/RoadMesh.h"

namespace fb {

/// Collects the roads' triangles surface by surface, then lays them out grouped
/// (`RoadMesh`). Indices given to `triangle` are the ones `vertex` returned for that surface.
class MeshWriter {
 public:
  std::uint32_t vertex(Surface s, RoadVertex v);
  void triangle(Surface s, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Two triangles, a-b-c and a-c-d.
  void quad(Surface s, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  std::size_t vertexCount() const;
  RoadMesh finish() const;

 private:
  struct Part {
    std::vector<RoadVertex> vertices;
    std::vector<std::uint32_t> indices;
  };
  std::array<Part, kSurfaceCount> parts_;
};

}  // namespace fb
