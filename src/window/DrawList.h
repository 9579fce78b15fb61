#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// One copy of a mesh: where it stands (its model matrix) and its colour.
struct DrawInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
};

/// The meshes the renderer draws everything with: unit cube and sphere (1 across), and a capsule
/// 1 across and 2 tall, all centred on their origin.
enum class MeshKind { Cube, Sphere, Capsule };
inline constexpr std::size_t kMeshKinds = 3;

/// What one frame draws of the scene: the copies of each mesh, solid ones and see-through ones
/// apart (these are drawn last, blended), and the sky and fog they stand in. Kept from frame to
/// frame so a steady frame allocates nothing.
struct DrawList {
  std::array<std::vector<DrawInstance>, kMeshKinds> solid;
  std::array<std::vector<DrawInstance>, kMeshKinds> seeThrough;
  glm::vec3 sky{0.55f, 0.72f, 0.9f};
  float fogDensity = 0.004f;

  void clear();
  void add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color);
  std::size_t size() const;
};

}  // namespace fb
