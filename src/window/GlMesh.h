#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

struct LookMesh;
struct ModelPrimitive;

/// One mesh on the GPU, drawn as many copies in one call: its vertices (position, normal,
/// texture coordinates, colour) and indices. The copies (`DrawInstance`s) come from the
/// renderer's one instance buffer, bound when it draws.
class GlMesh {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
  };

  GlMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  GlMesh(GlMesh&& other) noexcept;
  GlMesh& operator=(GlMesh&&) = delete;

  /// Draws `count` copies from the instance buffer bound to GL_ARRAY_BUFFER, the first at
  /// `first` copies into it.
  void draw(std::size_t first, std::size_t count) const;

  static GlMesh cube();
  static GlMesh sphere();
  static GlMesh capsule();
  static GlMesh of(const ModelPrimitive& primitive);
  static GlMesh of(const LookMesh& mesh);

 private:
  unsigned vao_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  int indexCount_ = 0;
};

}  // namespace fb
