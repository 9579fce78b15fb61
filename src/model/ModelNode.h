#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace fb {

/// One node of a model's tree, its place local to its parent, in the engine's axes.
struct ModelNode {
  std::string name;
  int parent = -1;  // into Model::nodes; -1 for a root
  std::vector<int> children;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;  // into Model::meshes; -1 for none

  /// Translation, then rotation, then scale, as glTF composes them.
  glm::mat4 localMatrix() const;
};

}  // namespace fb
