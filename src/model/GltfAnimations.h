#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/AccessorReader.h"
#include "model/ModelAnimation.h"

namespace fb {

/// A glTF file's node animations as the engine's clips, their values mirrored as the nodes are.
/// Morph-target weights are left out (the game's models have none); a channel that names a
/// node, a sampler or keyframes that do not exist, or more keyframes in all than any model needs,
/// is a `ModelFault`.
class GltfAnimations {
 public:
  /// Times and values of every channel together, counted before they are read: channels
  /// sharing their keyframes still take memory each.
  static constexpr std::size_t kMostKeyframes = 1'000'000;

  GltfAnimations(const tinygltf::Model& gltf, const AccessorReader& reader)
      : gltf_(gltf), reader_(reader) {}

  std::vector<ModelAnimation> read();

 private:
  ModelAnimation clip(const tinygltf::Animation& animation);
  ModelAnimation::Channel channel(const tinygltf::Animation& animation,
                                  const tinygltf::AnimationChannel& c, const std::string& what);
  void spend(const tinygltf::AnimationSampler& sampler, const std::string& what);

  const tinygltf::Model& gltf_;
  const AccessorReader& reader_;
  std::size_t keyframes_ = 0;
};

}  // namespace fb
