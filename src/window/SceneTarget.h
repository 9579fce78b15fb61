#pragma once

#include <glm/glm.hpp>

namespace fb {

/// A colour and a depth buffer of the renderer's own, for what is not drawn straight into the
/// window: the scene at fewer pixels than the window has, stretched over the window's with linear
/// filtering once it is drawn (a software rasteriser's time goes with the pixels it shades, so
/// the lowest graphics level draws the world at fewer of them and the UI over it at the window's
/// own), or the objects' ids for a pick. Needs the window's context current.
class SceneTarget {
 public:
  /// What a pixel holds: a colour, or an object's id (an unsigned integer).
  enum class Holds { Colour, Ids };
  explicit SceneTarget(Holds holds = Holds::Colour) : holds_(holds) {}
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  /// Binds the buffers for drawing at `size`, made or remade at that size first.
  void bind(glm::ivec2 size);
  /// Stretches what was drawn over the window's `viewport` and binds the window's buffers again.
  void present(glm::ivec2 viewport) const;

 private:
  void release();

  Holds holds_;
  unsigned framebuffer_ = 0;
  unsigned buffers_[2] = {0, 0};
  glm::ivec2 size_{0};
};

}  // namespace fb
