#pragma once

#include <glm/glm.hpp>

struct ImDrawList;

namespace fb {

/// The HUD's small pictures, drawn with Dear ImGui's shapes so that they need no icon font.
class HudIcons {
 public:
  /// An arrow in a circle of `radius` round `centre`, turned `degrees` clockwise from up.
  static void arrow(ImDrawList& draw, glm::vec2 centre, float radius, float degrees,
                    unsigned colour);
  /// A gold coin.
  static void coin(ImDrawList& draw, glm::vec2 centre, float radius);
  /// A warning sign: an exclamation mark in a triangle.
  static void warning(ImDrawList& draw, glm::vec2 centre, float radius, unsigned colour);
  /// A standing person: head and shoulders.
  static void person(ImDrawList& draw, glm::vec2 centre, float radius, unsigned colour);
};

}  // namespace fb
