#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Where a UI object sits in its parent's rectangle, in pixels of a 1280x720 reference screen
/// that the window scales to its own size. y grows downwards, as on a screen.
class RectLayout : public Behaviour<RectLayout> {
 public:
  static ClassInfo describe() { return ClassInfo("RectLayout").onePerObject(); }
  static constexpr glm::vec2 kReference{1280.0f, 720.0f};

  /// How children that have no layout of their own are laid out.
  enum class Flow { Column, Row, Grid };

  /// The point of the parent's rectangle the object hangs from, (0,0) top left to (1,1).
  glm::vec2 anchor{0.5f};
  /// The point of the object's own rectangle placed on the anchor.
  glm::vec2 pivot{0.5f};
  /// Offset from the anchor, in reference pixels.
  glm::vec2 position{0.0f};
  /// Reference pixels; 0 on an axis takes the parent's whole extent on it.
  glm::vec2 size{240.0f, 64.0f};
  Flow flow = Flow::Column;
  /// Grid: every child's cell, in reference pixels.
  glm::vec2 cell{96.0f, 96.0f};
  float spacing = 12.0f;
};

}  // namespace fb
