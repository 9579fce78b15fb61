#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "window/DrawList.h"

namespace fb {

class DrawBatches;
class DrawParts;
struct Model;

/// One object's model into the frame's batches: a copy of each of its primitives, where its
/// node puts it with the object's pose applied, tinted by the look's colour on the `livery`
/// material only, its glow on or off as the pose lights the material.
class ModelBatcher {
 public:
  /// A ball holding the model wherever `at` puts it, its moving parts' reach included.
  static void bounds(const Model& model, const glm::mat4& at, glm::vec3& centre, float& radius);

  /// Adds the model's copies to each of `into` that is not null (the view's, the shadow's).
  void add(const Model& model, const ModelDraw& draw, DrawParts& parts,
           std::initializer_list<DrawBatches*> into);

 private:
  std::vector<glm::mat4> world_;
  std::vector<int> stack_;
};

}  // namespace fb
