#pragma once

#include <tiny_gltf.h>

#include <string_view>

namespace fb {

/// A model file's bytes, GLB or glTF's JSON, through tinygltf: its parts as the file gives
/// them, or a `ModelFault` saying why there are none. Only what the file holds is read: a buffer
/// or an image in a file of its own is not.
class GltfParser {
 public:
  static tinygltf::Model parse(std::string_view bytes);

 private:
  static bool isBinary(std::string_view bytes);
  static void checkWhole(std::string_view bytes);
  static std::string_view jsonChunk(std::string_view bytes);
};

}  // namespace fb
