/*
 * Keeps a vertex list and an index list per surface while the mesh is being built, then joins them
 * in surface order into one pair of buffers. Until that last step, indices count from zero within
 * their own surface, so an index from one surface means nothing in another.
 */
#include "roads/MeshWriter.h"

namespace fb {

// The surface given here overrides whatever the vertex carried, so it agrees with the list it is
// stored in.
std::uint32_t MeshWriter::vertex(Surface s, RoadVertex v) {
  Part& part = parts_[surfaceIndex(s)];
  v.surface = s;
  part.vertices.push_back(v);
  return static_cast<std::uint32_t>(part.vertices.size() - 1);
}

void MeshWriter::triangle(Surface s, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  parts_[surfaceIndex(s)].indices.insert(parts_[surfaceIndex(s)].indices.end(), {a, b, c});
}

void MeshWriter::quad(Surface s, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                      std::uint32_t d) {
  triangle(s, a, b, c);
  triangle(s, a, c, d);
}

std::size_t MeshWriter::vertexCount() const {
  std::size_t count = 0;
  for (const Part& part : parts_) count += part.vertices.size();
  return count;
}

RoadMesh MeshWriter::finish() const {
  RoadMesh mesh;
  std::size_t indexCount = 0;
  for (const Part& part : parts_) indexCount += part.indices.size();
  mesh.vertices.reserve(vertexCount());
  mesh.indices.reserve(indexCount);
  for (std::size_t s = 0; s < kSurfaceCount; ++s) {
    const Part& part = parts_[s];
    SurfaceRange& range = mesh.ranges[s];
    range.firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    range.vertexCount = static_cast<std::uint32_t>(part.vertices.size());
    range.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
    range.indexCount = static_cast<std::uint32_t>(part.indices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    // Local indices move up by the vertices already laid out: after 10 from earlier surfaces,
    // index 3 becomes 13.
    for (std::uint32_t i : part.indices) mesh.indices.push_back(range.firstVertex + i);
  }
  return mesh;
}

}  // namespace fb
