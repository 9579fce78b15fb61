#pragma once

#include <glm/glm.hpp>

namespace fb {

/// Where the scene is drawn when it is drawn at fewer pixels than the window has: a colour and
/// a depth buffer of its own, stretched over the window's with linear filtering once the scene
/// is in it. A software rasteriser's time goes with the pixels it shades, so the lowest
/// graphics level draws the world at fewer of them and the UI over it at the window's own.
/// Needs the window's context current.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  /// Binds the buffers for drawing at `size`, made or remade at that size first.
  void bind(glm::ivec2 size);
  /// Stretches what was drawn over the window's `viewport` and binds the window's buffers again.
  void present(glm::ivec2 viewport) const;

 private:
  void release();

  unsigned framebuffer_ = 0;
  unsigned buffers_[2] = {0, 0};
  glm::ivec2 size_{0};
};

}  // namespace fb
