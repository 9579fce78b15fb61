#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "model/AccessorReader.h"
#include "model/ModelAnimation.h"

namespace fb {

/// A glTF file's node animations as the engine's clips, their values mirrored as the nodes are.
/// Morph-target weights are left out (the game's models have none); a channel that names a
/// node, a sampler or keyframes that do not exist is a `ModelFault`.
class GltfAnimations {
 public:
  static std::vector<ModelAnimation> read(const tinygltf::Model& gltf,
                                          const AccessorReader& reader);

 private:
  static ModelAnimation clip(const tinygltf::Model& gltf, const tinygltf::Animation& animation,
                             const AccessorReader& reader);
  static ModelAnimation::Channel channel(const tinygltf::Model& gltf,
                                         const tinygltf::Animation& animation,
                                         const tinygltf::AnimationChannel& c,
                                         const std::string& what, const AccessorReader& reader);
};

}  // namespace fb
