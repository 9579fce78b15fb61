/*
 * Puts meshes into GL buffers and draws them instanced. The factories make vertices and triangle
 * indices, and the constructor uploads both and records the vertex layout in a vertex array. draw
 * then points the per-copy attributes at a run of DrawInstance records, which it takes from
 * whatever buffer is bound to GL_ARRAY_BUFFER, so the caller must bind the instance buffer first.
 * Making, drawing and destroying a mesh all need the GL context to be current.
 */
#include "window/GlMesh.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "look/MeshLook.h"
#include "model/ModelMesh.h"
#include "window/DrawList.h"

namespace fb {

namespace {
constexpr float kPi = 3.14159265f;

void* offset(std::size_t bytes) {
  return reinterpret_cast<void*>(bytes);  // NOLINT: GL takes buffer offsets as pointers
}

// A sphere 1 across, its top and bottom halves pushed `stretch` apart (a capsule).
GlMesh rounded(float stretch) {
  constexpr int kRings = 10;
  constexpr int kSegments = 16;
  std::vector<GlMesh::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int r = 0; r <= kRings; ++r) {
    float polar = kPi * static_cast<float>(r) / kRings;
    // s runs up to kSegments itself, so each ring's last point repeats the place of its first: 11
    // rings of 17 points, 187 vertices.
    for (int s = 0; s <= kSegments; ++s) {
      float around = 2.0f * kPi * static_cast<float>(s) / kSegments;
      glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                  std::sin(polar) * std::sin(around));
      glm::vec3 p = 0.5f * n;
      // With a stretch of 1 the poles move from 0.5 and -0.5 to 1 and -1, making the shape 2 tall;
      // the band of triangles between the halves stretches into the side.
      p.y += n.y >= 0.0f ? 0.5f * stretch : -0.5f * stretch;
      vertices.push_back({p, n});
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
      // b lies one ring after a, in the same column. The first cell has a = 0 and b = 17, giving
      // triangles 0, 17, 1 and 1, 17, 18.
      auto b = a + kSegments + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return GlMesh(vertices, indices);
}

// Attributes 0 to 3 are the vertex's; 4 to 9 the copy's (its matrix in 4 to 7, its tint in 8,
// its glow in 9), 10 its object's id.
void vertexAttribute(GLuint index, GLint size, std::size_t at) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GlMesh::Vertex), offset(at));
}
}  // namespace

GlMesh::GlMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
    : indexCount_(static_cast<int>(indices.size())) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  vertexAttribute(0, 3, offsetof(Vertex, position));
  vertexAttribute(1, 3, offsetof(Vertex, normal));
  vertexAttribute(2, 2, offsetof(Vertex, uv));
  vertexAttribute(3, 4, offsetof(Vertex, color));
  glGenBuffers(1, &indices_);
  // The bound vertex array remembers this binding, so draw gets the indices back just by binding
  // vao_.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  for (GLuint i = 4; i <= 10; ++i) {
    glEnableVertexAttribArray(i);
    // A divisor of 1 moves these on once a copy, not once a vertex. Their pointers are left to
    // draw, since they depend on where the run starts.
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
}

// The source is left with zeros, which GL ignores when deleting, so its destructor frees nothing
// that moved here.
GlMesh::GlMesh(GlMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vertices_(std::exchange(other.vertices_, 0)),
      indices_(std::exchange(other.indices_, 0)),
      indexCount_(std::exchange(other.indexCount_, 0)) {}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw(std::size_t first, std::size_t count) const {
  if (count == 0 || indexCount_ == 0) return;
  glBindVertexArray(vao_);
  // OpenGL 3.3 has no draw call that takes a first instance, so the run's start goes into the
  // attribute offsets: with packed 88-byte records, first = 3 starts at byte 264.
  const std::size_t base = first * sizeof(DrawInstance);
  constexpr auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix attribute fills four slots, one for each column.
    glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          offset(base + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        offset(base + offsetof(DrawInstance, color)));
  glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride,
                        offset(base + offsetof(DrawInstance, lit)));
  glVertexAttribIPointer(10, 1, GL_UNSIGNED_INT, stride, offset(base + offsetof(DrawInstance, id)));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, offset(0),
                          static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

GlMesh GlMesh::cube() {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = sign;
      glm::vec3 u(0.0f);
      u[(axis + 1) % 3] = 1.0f;
      // Counter-clockwise seen from outside in the world's left-handed axes, as the sphere.
      glm::vec3 v = glm::cross(u, n);
      auto base = static_cast<std::uint32_t>(vertices.size());
      for (glm::vec2 corner :
           {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        // Faces share no vertices, so each keeps its own flat normal: 24 in all. On the +x face u
        // is +y and v is -z, so corner (-1, -1) lands at (0.5, -0.5, 0.5).
        vertices.push_back({0.5f * (n + corner.x * u + corner.y * v), n});
      }
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  return GlMesh(vertices, indices);
}

GlMesh GlMesh::sphere() {
  return rounded(0.0f);
}

GlMesh GlMesh::capsule() {
  return rounded(1.0f);
}

GlMesh GlMesh::of(const ModelPrimitive& primitive) {
  std::vector<Vertex> vertices(primitive.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = primitive.positions[i];
    // There must be a normal for each position; uvs may run short, and the vertices past their end
    // keep the default.
    vertices[i].normal = primitive.normals[i];
    if (i < primitive.uvs.size()) vertices[i].uv = primitive.uvs[i];
  }
  return GlMesh(vertices, primitive.indices);
}

GlMesh GlMesh::of(const LookMesh& mesh) {
  std::vector<Vertex> vertices(mesh.vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.vertices[i].position, mesh.vertices[i].normal, glm::vec2(0.0f),
                   mesh.vertices[i].color};
  }
  // A scene's own mesh is checked as it goes up: a triangle with a corner past the vertices
  // is left out rather than read out of the buffer.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  // An unfinished triangle at the end is dropped: 7 indices give triangles at 0 and 3, and the
  // last index is ignored.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t* corner = &mesh.indices[t];
    if (corner[0] >= vertices.size() || corner[1] >= vertices.size() ||
        corner[2] >= vertices.size())
      continue;
    indices.insert(indices.end(), corner, corner + 3);
  }
  return GlMesh(vertices, indices);
}

}  // namespace fb
