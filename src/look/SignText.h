#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace fb {

/// Words written in the world on a lit board, as a stop's name over its shelter: the board
/// stands upright at `offset` in the object's axes and faces the object's +z, so the text reads
/// left to right to someone standing in front of it (from the object's +x to its -x, as a
/// viewer facing -z sees it). Lit from within: readable at dusk, fading into the fog.
class SignText : public Behaviour<SignText> {
 public:
  static ClassInfo describe() { return ClassInfo("SignText").listed(); }

  /// UTF-8; a letter the window's font has not is drawn as its stand-in.
  std::string text;
  /// A capital letter's height in metres; a text too wide for the board is made smaller.
  float letterHeight = 0.3f;
  /// Linear RGBA of the letters.
  glm::vec4 color{1.0f};
  /// Linear RGBA of the lit board behind the letters; alpha 0 draws the letters alone.
  glm::vec4 boardColor{0.02f, 0.06f, 0.2f, 1.0f};
  /// The board's width and height in metres; the letters keep a margin inside it.
  glm::vec2 boardSize{3.0f, 0.5f};
  /// The board's middle, in the object's axes.
  glm::vec3 offset{0.0f};
};

}  // namespace fb
