#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace fb {

/// What tinygltf reads of a glTF file's JSON without checking it, checked first: how deep the
/// JSON nests (tinygltf copies `extras` by recursion, however deep they go) and whether each
/// buffer view lies within its buffer (tinygltf points into a buffer at an image's view before
/// it checks the view). A fault is a `ModelFault`; what is not even JSON is left for tinygltf
/// to say.
class GltfPrecheck {
 public:
  /// Deeper than any glTF file needs; a designer's extras included.
  static constexpr int kDeepest = 64;

  static void check(std::string_view json);

 private:
  static void checkViews(const nlohmann::json& file);
};

}  // namespace fb
