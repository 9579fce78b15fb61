#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "window/GlMesh.h"

namespace fb {

class DrawParts;
struct ModelImage;

/// The GPU's copy of each of the renderer's parts, by the part's number: its mesh, and the
/// texture of its material's base colour (shared by every part that shows the image). Made once
/// a part is met, freed when the part is dropped; all freed with it.
class GlParts {
 public:
  GlParts() = default;
  ~GlParts();
  GlParts(const GlParts&) = delete;
  GlParts& operator=(const GlParts&) = delete;

  /// Uploads what `parts` made since the last update and frees what it dropped.
  void update(DrawParts& parts);
  const GlMesh* mesh(int part) const;
  /// 0 for a part without an image.
  unsigned texture(int part) const;

 private:
  unsigned textureOf(const ModelImage& image);

  std::vector<std::unique_ptr<GlMesh>> meshes_;
  std::vector<unsigned> textures_;
  std::unordered_map<const ModelImage*, unsigned> images_;
};

}  // namespace fb
