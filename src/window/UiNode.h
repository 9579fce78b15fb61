#pragma once

#include <glm/glm.hpp>

namespace fb {

class GameObject;

/// A rectangle of the window in pixels, y downwards.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

/// One shown UI object of this frame, where it is drawn and how faded. Valid for the frame it
/// was laid out in only: the objects may be gone by the next.
struct UiNode {
  GameObject* object = nullptr;
  UiRect rect;
  /// The product of the canvas groups' alphas above it.
  float alpha = 1.0f;
  /// Nesting below its canvas, the canvas itself at 0.
  int depth = 0;
  /// The dimmed screen behind a panel opened over the rest (`object` is the panel): it is drawn
  /// over everything before it and takes the presses meant for it.
  bool backdrop = false;
};

}  // namespace fb
