#include "window/GlMesh.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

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
    for (int s = 0; s <= kSegments; ++s) {
      float around = 2.0f * kPi * static_cast<float>(s) / kSegments;
      glm::vec3 n(std::sin(polar) * std::cos(around), std::cos(polar),
                  std::sin(polar) * std::sin(around));
      glm::vec3 p = 0.5f * n;
      p.y += n.y >= 0.0f ? 0.5f * stretch : -0.5f * stretch;
      vertices.push_back({p, n});
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
      auto b = a + kSegments + 1;
      indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return GlMesh(vertices, indices);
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
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(sizeof(glm::vec3)));
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Per copy: the model matrix in attributes 2 to 5, the colour in 6.
  glGenBuffers(1, &copies_);
  glBindBuffer(GL_ARRAY_BUFFER, copies_);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                          offset(column * sizeof(glm::vec4)));
    glVertexAttribDivisor(2 + column, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                        offset(offsetof(DrawInstance, color)));
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &copies_);
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw(const std::vector<DrawInstance>& copies) {
  if (copies.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, copies_);
  // Orphaned each frame, so the driver need not wait for last frame's draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copies.size() * sizeof(DrawInstance)),
               copies.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, offset(0),
                          static_cast<GLsizei>(copies.size()));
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

}  // namespace fb
