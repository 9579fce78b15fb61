#pragma once

#include <string_view>

namespace fb {

/// The buffer views of a glTF file's JSON, each checked to lie within the buffer it names
/// before tinygltf reads the file: tinygltf points into a buffer at an image's view before it
/// checks the view against the buffer, and a pointer far past a buffer is undefined. A view
/// past its buffer is a `ModelFault`; what is not even JSON is left for tinygltf to say.
class GltfViewCheck {
 public:
  static void check(std::string_view json);
};

}  // namespace fb
