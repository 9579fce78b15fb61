#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "window/SignFont.h"

namespace fb {

/// One quad of a sign in the sign's axes (the board's middle at the origin, facing +z): its top
/// left corner as seen from in front, the way from there to its top right corner and to its
/// bottom left one, and the box of the font's atlas drawn on it (`uvMin` at the top left). A
/// letter is drawn in the text's colour, the board in its own.
struct SignQuad {
  glm::vec3 corner{0.0f};
  glm::vec3 across{0.0f};
  glm::vec3 down{0.0f};
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  bool letter = false;
};

/// Turns a sign's text into quads of a font's letters on its board: capitals of the height asked
/// for, made smaller when the text would not fit inside the board's margin, centred on it. Seen
/// from in front (+z, looking towards -z) the text reads left to right, so it runs towards -x
/// in the sign's axes, the way the world's left-handed camera shows it.
class SignLayout {
 public:
  /// How far in front of the sign's point the board is lit, and twice that the letters: off the
  /// surface they are drawn on, so that none of them fights another for the depth.
  static constexpr float kLift = 0.01f;
  /// The margin kept round the letters, a share of the board's height.
  static constexpr float kMargin = 0.15f;

  /// Fills `out` (emptied first) with the board, then a quad for each letter of the UTF-8
  /// `text` that has ink, in the text's order. No letters when the board leaves no room.
  static void layout(std::string_view text, float letterHeight, glm::vec2 board,
                     const SignFont& font, std::vector<SignQuad>& out);
};

}  // namespace fb
