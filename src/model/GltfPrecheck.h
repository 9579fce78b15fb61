#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace fb {

/// What tinygltf reads of a glTF file's JSON without checking it, checked first: how deep the
/// JSON nests (tinygltf copies `extras` by recursion, however deep they go), how many values it
/// holds (tinygltf keeps a copy of each, far larger than its text) and whether each buffer view
/// lies within its buffer (tinygltf points into a buffer at an image's view before it checks
/// the view). A fault is a `ModelFault`; what is not even JSON is left for tinygltf to say.
class GltfPrecheck {
 public:
  /// Deeper than any glTF file needs, a designer's extras included.
  static constexpr int kDeepest = 64;
  /// Twenty times what a model of 10,000 nodes needs: the bulk of a model is in its buffer.
  static constexpr std::size_t kMostValues = 1'000'000;

  static void check(std::string_view json);

 private:
  struct Shape {
    int depth = 0;
    std::size_t values = 0;
  };
  static Shape shapeOf(std::string_view json);
  static void checkViews(const nlohmann::json& file);
};

}  // namespace fb
