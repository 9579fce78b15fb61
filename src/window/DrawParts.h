#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "window/DrawList.h"

namespace fb {

struct LookMesh;
struct Model;

/// What one instanced draw draws: a mesh in one material. A shape mesh (cube, sphere, capsule,
/// solid or see-through), a primitive of a model, or a mesh a scene built.
struct DrawPart {
  enum class Source { Shape, Model, Scene };
  Source source = Source::Shape;
  MeshKind shape = MeshKind::Cube;
  const Model* model = nullptr;
  int mesh = -1;
  int primitive = -1;
  std::shared_ptr<const LookMesh> built;
  /// The material: base colour (times the texture, times each copy's tint), glow, see-through.
  glm::vec4 base{1.0f};
  glm::vec3 emissive{0.0f};
  std::string material;
  int image = -1;  // into the model's images, -1 for none
  bool blend = false;
  bool livery = false;  // each copy's tint applies (else copies are white)
  bool doubleSided = false;
  /// A faint checker on tops, so motion shows over the shapes' plain ground.
  bool checker = false;
  bool live = true;
  /// A ball round a built mesh, in its object's axes, for culling.
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

/// Every part the renderer has met, by a number that stays the part's while it lives, so the
/// GPU's copy of it is found by that number: the six shape parts first, then each model's
/// primitives the first time the model is drawn (models live as long as the window), then each
/// mesh a scene built, dropped once nothing but this table holds it (a scene change frees its
/// roads), its number given to the next. Tells the renderer what to upload and what to free.
class DrawParts {
 public:
  DrawParts();

  static int shape(MeshKind mesh, bool seeThrough);
  /// The part of a model's primitive; the model's parts are made on its first call.
  int model(const Model& model, int mesh, int primitive);
  /// The part of a built mesh, made on its first call.
  int built(const std::shared_ptr<const LookMesh>& mesh);
  /// Drops the built meshes no one else holds any more.
  void sweep();

  const DrawPart& operator[](int part) const { return parts_[static_cast<std::size_t>(part)]; }
  std::size_t size() const { return parts_.size(); }
  /// Parts made since the last `taken` (to upload), and parts dropped (to free).
  const std::vector<int>& made() const { return made_; }
  const std::vector<int>& dropped() const { return dropped_; }
  void taken();

 private:
  int add(DrawPart part);
  void addModel(const Model& model);

  std::vector<DrawPart> parts_;
  std::vector<int> free_;
  std::vector<int> made_;
  std::vector<int> dropped_;
  // Each model's first part of each mesh.
  std::unordered_map<const Model*, std::vector<int>> models_;
  std::unordered_map<const LookMesh*, int> built_;
};

}  // namespace fb
