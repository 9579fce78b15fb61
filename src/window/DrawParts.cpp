/*
 * Numbers each shape, model primitive and scene-built mesh by its place in one table of parts.
 * shape works its number out, while model and built look theirs up by address and make the part on
 * first use. New numbers gather in made_ and freed ones in dropped_ until taken empties both, so
 * the lists must be read before that call.
 */
#include "window/DrawParts.h"

#include "look/MeshLook.h"
#include "model/Model.h"
#include "model/ModelBounds.h"

namespace fb {

namespace {
constexpr glm::vec4 kDefault{0.8f, 0.8f, 0.8f, 1.0f};
}

DrawParts::DrawParts() {
  // This order gives the numbers shape works out: solid cube, sphere and capsule are 0, 1 and 2,
  // their see-through twins 3, 4 and 5.
  for (bool seeThrough : {false, true}) {
    for (std::size_t i = 0; i < kMeshKinds; ++i) {
      DrawPart part;
      part.shape = static_cast<MeshKind>(i);
      part.blend = seeThrough;
      part.livery = true;
      part.checker = !seeThrough;
      add(std::move(part));
    }
  }
}

int DrawParts::shape(MeshKind mesh, bool seeThrough) {
  return static_cast<int>(mesh) + (seeThrough ? static_cast<int>(kMeshKinds) : 0);
}

int DrawParts::model(const Model& model, int mesh, int primitive) {
  auto it = models_.find(&model);
  if (it == models_.end()) {
    addModel(model);
    it = models_.find(&model);
  }
  // If a model's meshes have 2 and 3 primitives and its parts start at 6, firsts holds 6 and 8, so
  // primitive 2 of mesh 1 is part 10.
  return it->second[static_cast<std::size_t>(mesh)] + primitive;
}

// A model's parts are numbered one after another, mesh by mesh: never dropped, their numbers
// are not reused.
void DrawParts::addModel(const Model& model) {
  std::vector<int> firsts;
  for (std::size_t m = 0; m < model.meshes.size(); ++m) {
    firsts.push_back(static_cast<int>(parts_.size()));
    const auto& primitives = model.meshes[m].primitives;
    for (std::size_t p = 0; p < primitives.size(); ++p) {
      DrawPart part;
      part.source = DrawPart::Source::Model;
      part.model = &model;
      part.mesh = static_cast<int>(m);
      part.primitive = static_cast<int>(p);
      part.base = kDefault;
      if (int k = primitives[p].material; k >= 0) {
        const ModelMaterial& material = model.materials[static_cast<std::size_t>(k)];
        part.base = material.baseColor;
        part.emissive = material.emissive;
        part.material = material.name;
        part.image = material.baseColorImage;
        part.blend = material.blend;
        part.livery = material.name == "livery";
        part.doubleSided = material.doubleSided;
      }
      // Appended here rather than through add, since a number reused from free_ would break the
      // unbroken run that model counts along.
      made_.push_back(static_cast<int>(parts_.size()));
      parts_.push_back(std::move(part));
    }
  }
  models_.emplace(&model, std::move(firsts));
}

int DrawParts::built(const std::shared_ptr<const LookMesh>& mesh) {
  auto it = built_.find(mesh.get());
  if (it != built_.end()) return it->second;
  DrawPart part;
  part.source = DrawPart::Source::Scene;
  part.built = mesh;
  part.blend = mesh->blend;
  ModelBounds box;
  for (const LookVertex& v : mesh->vertices) box.add(v.position);
  if (!box.empty()) {
    part.centre = 0.5f * (box.min + box.max);
    part.radius = 0.5f * glm::length(box.max - box.min);
  }
  int id = add(std::move(part));
  built_.emplace(mesh.get(), id);
  return id;
}

void DrawParts::sweep() {
  for (auto it = built_.begin(); it != built_.end();) {
    DrawPart& part = parts_[static_cast<std::size_t>(it->second)];
    // A count of one means only this table holds the mesh. Holding it also keeps its address, the
    // key in built_, from passing to another mesh.
    if (part.built.use_count() > 1) {
      ++it;
      continue;
    }
    part.built.reset();
    part.live = false;
    free_.push_back(it->second);
    // The number can be given out again before taken runs, so it may stand in both lists.
    dropped_.push_back(it->second);
    it = built_.erase(it);
  }
}

void DrawParts::taken() {
  made_.clear();
  dropped_.clear();
}

int DrawParts::add(DrawPart part) {
  int id = static_cast<int>(parts_.size());
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
    parts_[static_cast<std::size_t>(id)] = std::move(part);
  } else {
    parts_.push_back(std::move(part));
  }
  made_.push_back(id);
  return id;
}

}  // namespace fb
