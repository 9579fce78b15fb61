#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "roads/Surface.h"

namespace fb {

/// One corner of the roads' mesh. `uv` is in metres: across and along a painted line, the
/// ground's x and z on the flat surfaces, so a texture tiles the same over every overlap-free
/// piece. `colour` is the paint or surface colour, its alpha below 1 where it fades (soft dirt
/// edges, worn paint on snow).
struct RoadVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 colour{1.0f};
  Surface surface = Surface::Asphalt;
};

/// Where one surface's vertices and triangles lie in the mesh's arrays.
struct SurfaceRange {
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// The meshes a renderer needs to draw a scene's roads: one vertex and one index array, grouped
/// by surface (each surface's vertices and triangles contiguous, in `Surface` order), so one
/// buffer draws them all, a range per material. Triangles wind counter-clockwise seen from the
/// side their normal points to, in the world's left-handed axes.
struct RoadMesh {
  std::vector<RoadVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::array<SurfaceRange, kSurfaceCount> ranges{};

  const SurfaceRange& range(Surface s) const { return ranges[surfaceIndex(s)]; }
  std::size_t triangles(Surface s) const { return range(s).indexCount / 3; }
  bool empty() const { return indices.empty(); }
};

}  // namespace fb
