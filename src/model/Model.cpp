/*
 * Looks up a model's parts by name with linear scans, and builds the substitute box in code, so it
 * needs no file. The returned pointers point into the model's own vectors and last only until
 * those change.
 */
#include "model/Model.h"

#include <cstdint>
#include <initializer_list>

namespace fb {

const ModelNode* Model::findNode(std::string_view nodeName) const {
  for (const ModelNode& node : nodes) {
    if (node.name == nodeName) return &node;
  }
  return nullptr;
}

const ModelAnimation* Model::findAnimation(std::string_view animationName) const {
  for (const ModelAnimation& animation : animations) {
    if (animation.name == animationName) return &animation;
  }
  return nullptr;
}

Model Model::standIn() {
  ModelPrimitive box;
  box.material = 0;
  // Two sides on each of three axes give six faces. Each has its own four vertices, 24 in all,
  // because a shared corner could hold only one normal.
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      glm::vec3 u(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      const glm::vec3 v = glm::cross(normal, u);
      // For the top face the normal is (0, 1, 0), so the centre is (0, 1, 0); the bottom one's is
      // the origin.
      const glm::vec3 centre = glm::vec3(0.0f, 0.5f, 0.0f) + 0.5f * normal;
      const auto first = static_cast<std::uint32_t>(box.positions.size());
      for (const glm::vec3& corner :
           {centre - u - v, centre + u - v, centre + u + v, centre - u + v}) {
        box.positions.push_back(corner);
        box.normals.push_back(normal);
        box.bounds.add(corner);
      }
      // The corners go round from u towards v, clockwise seen from outside in left-handed axes
      // (u x v is along the normal): the triangles take them the other way round.
      box.indices.insert(box.indices.end(),
                         {first, first + 2, first + 1, first, first + 3, first + 2});
    }
  }
  Model model;
  // `isStandIn` goes by this name alone.
  model.name = kStandInName;
  model.meshes.push_back(ModelMesh{std::string(kStandInName), {box}});
  ModelMaterial grey;
  grey.name = kStandInName;
  grey.baseColor = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  grey.metallic = 0.0f;
  grey.roughness = 0.9f;
  model.materials.push_back(grey);
  ModelNode node;
  node.name = kStandInName;
  node.mesh = 0;
  model.nodes.push_back(node);
  model.roots.push_back(0);
  // Copied from the box untransformed, so a node that moved or scaled it would need the bounds
  // worked out again.
  model.bounds = box.bounds;
  return model;
}

}  // namespace fb
