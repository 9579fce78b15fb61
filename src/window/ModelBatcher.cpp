/*
 * Turns one posed model into draw instances, one for each primitive that passes the size test.
 * `add` first has `ModelNodes::place` fill `world_` with the nodes' matrices, then looks each
 * primitive up in the parts for its id and hands the same instance to the batches asked for.
 * `world_` and `stack_` hold nothing between calls but storage to reuse.
 */
#include "window/ModelBatcher.h"

#include <algorithm>

#include "look/Look.h"
#include "look/ModelPose.h"
#include "model/Model.h"
#include "window/DrawBatches.h"
#include "window/DrawParts.h"
#include "window/ModelNodes.h"

namespace fb {

namespace {
// Doors swing and arms lift past the bounds the file's pose gives.
constexpr float kMovingReach = 1.25f;

// The longest of the three axes after the transform: a scale of (1, 2, 3) gives 3, so a ball grown
// by it still holds a box scaled unevenly.
float stretchOf(const glm::mat4& m) {
  return std::max(
      {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The radius is half the box's diagonal: a 2 by 2 by 1 box at scale 1 has 1.5, and with a ratio of
// 0.01 it is left out beyond a distance of 150.
bool tooSmall(const ModelBounds& bounds, const glm::mat4& at, const PartDetail& detail) {
  if (bounds.empty()) return true;
  const glm::vec3 centre(at * glm::vec4(0.5f * (bounds.min + bounds.max), 1.0f));
  const float radius = 0.5f * glm::length(bounds.max - bounds.min) * stretchOf(at);
  return radius < detail.ratio * glm::length(centre - detail.eye);
}
}  // namespace

void ModelBatcher::bounds(const Model& model, const glm::mat4& at, glm::vec3& centre,
                          float& radius) {
  // Without bounds the ball shrinks to a point at the object's origin.
  if (model.bounds.empty()) {
    centre = glm::vec3(at[3]);
    radius = 0.0f;
    return;
  }
  centre = glm::vec3(at * glm::vec4(0.5f * (model.bounds.min + model.bounds.max), 1.0f));
  radius = kMovingReach * stretchOf(at) * 0.5f * glm::length(model.bounds.max - model.bounds.min);
}

void ModelBatcher::add(const Model& model, const ModelDraw& draw, DrawParts& parts,
                       std::initializer_list<DrawBatches*> into, const PartDetail& detail) {
  ModelNodes::place(model, draw.pose, draw.at, world_, stack_);
  const glm::vec4 tint(glm::vec3(draw.look->color), 1.0f);
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    const int mesh = model.nodes[n].mesh;
    if (mesh < 0) continue;
    const auto& primitives = model.meshes[static_cast<std::size_t>(mesh)].primitives;
    for (std::size_t p = 0; p < primitives.size(); ++p) {
      // The ratio is tested first, so at 0 nothing is measured and even a primitive with empty
      // bounds is drawn.
      if (detail.ratio > 0.0f && tooSmall(primitives[p].bounds, world_[n], detail)) continue;
      const int id = parts.model(model, mesh, static_cast<int>(p));
      const DrawPart& part = parts[id];
      DrawInstance copy{world_[n], part.livery ? tint : glm::vec4(1.0f), 1.0f, draw.id};
      // Only a glowing material can be switched off; without a pose it stays lit.
      if (draw.pose && part.emissive != glm::vec3(0.0f) && !draw.pose->lit(part.material)) {
        copy.lit = 0.0f;
      }
      // A negative determinant means an odd number of flipped axes, which reverses the triangles'
      // winding: a scale of (-1, 1, 1) counts, (-1, -1, 1) does not.
      const bool mirrored = glm::determinant(glm::mat3(copy.model)) < 0.0f;
      for (DrawBatches* batches : into) {
        if (!batches) continue;
        batches->add(id, copy);
        if (mirrored) batches->mirrored(id);
      }
    }
  }
}

}  // namespace fb
