#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/AccessorReader.h"
#include "model/Model.h"

namespace fb {

/// A parsed glTF file to the engine's `Model`, in the engine's axes, every index between its
/// parts checked. What leaves the file unusable is a `ModelFault`; what leaves out a part of it
/// (a primitive of points or lines, an image) is a note, the rest read.
class GltfConverter {
 public:
  static constexpr std::size_t kMostVertices = 1'000'000;
  static constexpr std::size_t kMostIndices = 3 * kMostVertices;
  static constexpr std::size_t kMostNodes = 10'000;
  /// Farther than this from its origin a model's bounds reach no model of the game: a file in
  /// centimetres, or a stray vertex.
  static constexpr float kFarthest = 1000.0f;

  GltfConverter(const tinygltf::Model& gltf, std::vector<std::string>& notes)
      : gltf_(gltf), reader_(gltf), notes_(notes) {}

  Model convert(std::string name);

 private:
  void checkSize() const;
  ModelMesh mesh(std::size_t index);
  std::optional<ModelPrimitive> primitive(const tinygltf::Primitive& p, const std::string& what);
  std::vector<ModelNode> nodes() const;
  ModelNode node(std::size_t index) const;
  /// Each child's parent set; the nodes from the roots down, parents first.
  static std::vector<int> link(std::vector<ModelNode>& nodes);
  /// Each node's place in the model's space, from the roots down.
  static std::vector<glm::mat4> worldMatrices(const Model& model, const std::vector<int>& downward);
  static ModelBounds bounds(const Model& model, const std::vector<glm::mat4>& world);
  static void checkReach(const Model& model, const std::vector<glm::mat4>& world);

  const tinygltf::Model& gltf_;
  AccessorReader reader_;
  std::vector<std::string>& notes_;
};

}  // namespace fb
