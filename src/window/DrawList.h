#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

class GameObject;
class Look;
class MeshLook;
class ModelPose;
class SignText;

/// One copy of a mesh: where it stands (its model matrix), its colour (a tint on a model's
/// part), whether its emissive light is on, and the object it belongs to (for the pick pass; 0
/// is none). The layout is what the renderer's instance buffer holds.
struct DrawInstance {
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  float lit = 1.0f;
  std::uint32_t id = 0;
};

/// The meshes the renderer draws everything with: unit cube and sphere (1 across), and a capsule
/// 1 across and 2 tall, all centred on their origin.
enum class MeshKind { Cube, Sphere, Capsule };
inline constexpr std::size_t kMeshKinds = 3;

/// An object drawn by its look's model: the look and the object's pose (or none), and where the
/// model's origin stands (the object's place, turn and scale with the look's offset and size).
struct ModelDraw {
  const Look* look = nullptr;
  const ModelPose* pose = nullptr;
  glm::mat4 at{1.0f};
  std::uint32_t id = 0;
};

/// A mesh the scene built, placed by its object's transform.
struct MeshDraw {
  const MeshLook* look = nullptr;
  glm::mat4 at{1.0f};
  std::uint32_t id = 0;
};

/// A sign's text, placed by its object's transform (the board's middle at the origin). The pick
/// pass leaves signs out: what is picked is the object they are written on.
struct SignDraw {
  const SignText* sign = nullptr;
  glm::mat4 at{1.0f};
};

/// A lamp's light this frame (see LampLight): where it comes from, where a beam points, its
/// colour already dimmed by how dark it is, and how far it reaches.
struct LampDraw {
  glm::vec3 at{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 color{0.0f};
  float reach = 0.0f;
  bool beam = false;
};

/// What one frame draws of the scene: the copies of each mesh, solid ones and see-through ones
/// apart (these are drawn last, blended), the models, built meshes and signs, the lamps' light in
/// the dark, and the sky, its light and the fog they stand in. Each object drawn has an id, its
/// place in `owners` plus one. Kept from frame to frame so a steady frame allocates nothing.
struct DrawList {
  std::array<std::vector<DrawInstance>, kMeshKinds> solid;
  std::array<std::vector<DrawInstance>, kMeshKinds> seeThrough;
  std::vector<ModelDraw> models;
  std::vector<MeshDraw> meshes;
  std::vector<SignDraw> signs;
  std::vector<LampDraw> lamps;
  std::vector<const GameObject*> owners;
  glm::vec3 sky{0.55f, 0.72f, 0.9f};
  float fogDensity = 0.004f;
  glm::vec3 toSun = glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
  glm::vec3 sunLight{0.65f, 0.6175f, 0.559f};
  glm::vec3 groundLight{0.36f, 0.34f, 0.3f};
  float night = 0.0f;

  void clear();
  /// The id of `o` for the copies added after, a new one unless `o` was the last one named.
  std::uint32_t own(const GameObject& o);
  /// The copies added after belong to no object: an effect one never points at.
  void ownNone() { current_ = 0; }
  void add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color);
  /// The object of an id, or null for 0 or one past the list.
  const GameObject* owner(std::uint32_t id) const;
  /// Copies of the shape meshes, solid and see-through.
  std::size_t size() const;

 private:
  std::uint32_t current_ = 0;
};

}  // namespace fb
