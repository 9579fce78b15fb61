#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ModelAnimation.h"
#include "model/ModelBounds.h"
#include "model/ModelImage.h"
#include "model/ModelMaterial.h"
#include "model/ModelMesh.h"
#include "model/ModelNode.h"

namespace fb {

/// A model read from a glTF file, on the CPU, in the engine's axes (`README.md`): what the
/// renderer uploads and the code drives by node name. Indices between its parts are checked at
/// load: every one is in range or -1.
struct Model {
  static constexpr std::string_view kStandInName = "standin";

  std::string name;
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<ModelImage> images;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // the nodes without a parent, in file order
  std::vector<ModelAnimation> animations;
  ModelBounds bounds;  // of every mesh where its nodes place it, in the model's space

  /// The first node of that name, or null.
  const ModelNode* findNode(std::string_view nodeName) const;
  const ModelAnimation* findAnimation(std::string_view animationName) const;
  bool isStandIn() const { return name == kStandInName; }

  /// What stands in for a model that cannot be read, so the game draws something: a plain grey
  /// box 1 m on a side standing on the origin, one node and one material, all named `standin`.
  static Model standIn();
};

}  // namespace fb
