#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "window/DrawList.h"

namespace fb {

/// One mesh on the GPU, drawn as many copies in one call: its vertices (position, normal) and
/// indices, and a buffer of per-copy model matrices and colours refilled every frame.
class GlMesh {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
  };

  GlMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw(const std::vector<DrawInstance>& copies);

  static GlMesh cube();
  static GlMesh sphere();
  static GlMesh capsule();

 private:
  unsigned vao_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  unsigned copies_ = 0;
  int indexCount_ = 0;
};

}  // namespace fb
