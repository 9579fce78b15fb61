#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "model/AccessorReader.h"
#include "model/ModelImage.h"
#include "model/ModelMaterial.h"

namespace fb {

/// A glTF file's materials as the engine's. Out-of-range factors are clamped; a base colour
/// image that is missing or cannot be decoded leaves its material with its colour alone and one
/// note, never a fault.
class GltfMaterials {
 public:
  /// The pixels of all a model's images together: a small PNG can unpack to a large image.
  static constexpr std::size_t kMostPixels = std::size_t{4096} * 4096;

  GltfMaterials(const tinygltf::Model& gltf, const AccessorReader& reader,
                std::vector<std::string>& notes)
      : gltf_(gltf), reader_(reader), notes_(notes) {}

  /// Every material in file order; the images they show go to `images`, each decoded once
  /// however many materials share it.
  std::vector<ModelMaterial> read(std::vector<ModelImage>& images);

 private:
  ModelMaterial material(const tinygltf::Material& m, std::vector<ModelImage>& images);
  int baseColorImage(const tinygltf::Material& m, std::vector<ModelImage>& images);
  int decode(int source, const std::string& what, std::vector<ModelImage>& images);
  std::vector<unsigned char> encoded(const tinygltf::Image& image, const std::string& what);

  const tinygltf::Model& gltf_;
  const AccessorReader& reader_;
  std::vector<std::string>& notes_;
  std::map<int, int> decoded_;  // file image -> index in images, -1 for one that failed
  std::size_t pixelsLeft_ = kMostPixels;
};

}  // namespace fb
