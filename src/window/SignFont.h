#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// One letter of a font's atlas, in the font's pixels (y down from the top of the line): how far
/// the pen moves after it, the box it covers and that box's place in the atlas (u, v from the
/// atlas's top left).
struct SignGlyph {
  float advance = 0.0f;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
};

/// What the signs need of the UI's font, copied once from Dear ImGui's (`ImGuiLayer`) so that
/// laying a sign out needs neither ImGui nor OpenGL: the glyphs by code point, the stand-in for
/// those it has not, the height of a capital and the line's baseline, a white texel of the
/// atlas (the board is drawn with it) and the atlas's texture (0 while there is none).
struct SignFont {
  std::vector<SignGlyph> glyphs;
  SignGlyph fallback;
  float capHeight = 1.0f;
  float baseline = 1.0f;
  glm::vec2 white{0.0f};
  unsigned texture = 0;

  const SignGlyph& find(char32_t c) const { return c < glyphs.size() ? glyphs[c] : fallback; }
};

}  // namespace fb
