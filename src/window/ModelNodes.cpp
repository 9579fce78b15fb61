/*
 * Works out the nodes' matrices by walking the tree from its roots with an explicit stack instead
 * of recursion. Each node's local matrix, turned and shifted by the pose where it names that node,
 * is multiplied onto its parent's finished one.
 */
#include "window/ModelNodes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "look/ModelPose.h"
#include "model/Model.h"

namespace fb {

namespace {
glm::mat4 local(const ModelNode& node, const ModelPose* pose) {
  glm::vec3 translation = node.translation;
  glm::quat rotation = node.rotation;
  if (const ModelPose::Turn* turn = pose ? pose->turnOf(node.name) : nullptr) {
    translation += turn->shift;
    // Multiplied on the right, the turn acts about the node's own axes before the file's rotation,
    // while the shift above is along the parent's axes.
    rotation = rotation * turn->rotation;
  }
  return glm::scale(glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation),
                    node.scale);
}
}  // namespace

// Parents before children, from the roots down: the loader has checked the tree has no circle.
void ModelNodes::place(const Model& model, const ModelPose* pose, const glm::mat4& at,
                       std::vector<glm::mat4>& world, std::vector<int>& stack) {
  world.resize(model.nodes.size());
  stack.clear();
  for (int root : model.roots) {
    world[static_cast<std::size_t>(root)] = at * local(model.nodes[root], pose);
    stack.push_back(root);
  }
  // A node is pushed only once its matrix is written, so a popped parent is final and the order
  // among siblings does not matter.
  while (!stack.empty()) {
    int parent = stack.back();
    stack.pop_back();
    for (int child : model.nodes[parent].children) {
      world[static_cast<std::size_t>(child)] =
          world[static_cast<std::size_t>(parent)] * local(model.nodes[child], pose);
      stack.push_back(child);
    }
  }
}

}  // namespace fb
