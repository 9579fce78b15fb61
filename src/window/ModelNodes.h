#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace fb {

struct Model;
class ModelPose;

/// Where each node of a model stands for one object this frame: the node's local place as the
/// file gives it, with the object's pose applied by node name (local = T(translation + shift) *
/// R(rotation * turn) * S(scale)), under its parent's, under the object's `at`.
class ModelNodes {
 public:
  /// Fills `world` with one matrix a node, in the model's node order; `stack` is scratch kept
  /// by the caller so a steady frame allocates nothing.
  static void place(const Model& model, const ModelPose* pose, const glm::mat4& at,
                    std::vector<glm::mat4>& world, std::vector<int>& stack);
};

}  // namespace fb
