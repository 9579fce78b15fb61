#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

#include "window/DrawList.h"

namespace fb {

class DrawBatches;
class DrawParts;
struct Model;

/// Parts too small to draw: those whose radius is under `ratio` times their distance from
/// `eye`. The default leaves none out.
struct PartDetail {
  glm::vec3 eye{0.0f};
  float ratio = 0.0f;
};

/// One object's model into the frame's batches: a copy of each of its primitives, where its
/// node puts it with the object's pose applied, tinted by the look's colour on the `livery`
/// material only, its glow on or off as the pose lights the material.
class ModelBatcher {
 public:
  /// A ball holding the model wherever `at` puts it, its moving parts' reach included.
  static void bounds(const Model& model, const glm::mat4& at, glm::vec3& centre, float& radius);

  /// Adds the model's copies to each of `into` that is not null (the view's, the shadow's),
  /// but the parts `detail` finds too small.
  void add(const Model& model, const ModelDraw& draw, DrawParts& parts,
           std::initializer_list<DrawBatches*> into, const PartDetail& detail = {});

 private:
  std::vector<glm::mat4> world_;
  std::vector<int> stack_;
};

}  // namespace fb
