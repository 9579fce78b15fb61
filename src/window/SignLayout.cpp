#include "window/SignLayout.h"

#include <algorithm>
#include <limits>

namespace fb {

namespace {
constexpr char32_t kBroken = 0xFFFD;

// The next code point of UTF-8 `s` from `i`, which it moves past; a broken sequence is one
// stand-in and the text goes on after it.
char32_t next(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC0) return kBroken;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3Fu >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kBroken;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  }
  return c;
}

// The text's ink from its pen's start, in the font's pixels: its leftmost and rightmost reach.
glm::vec2 extent(std::string_view text, const SignFont& font) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  glm::vec2 reach(kNone, -kNone);
  float pen = 0.0f;
  for (std::size_t i = 0; i < text.size();) {
    const SignGlyph& g = font.find(next(text, i));
    if (g.max.x > g.min.x)
      reach = glm::vec2(std::min(reach.x, pen + g.min.x), std::max(reach.y, pen + g.max.x));
    pen += g.advance;
  }
  return reach;
}
}  // namespace

void SignLayout::layout(std::string_view text, float letterHeight, glm::vec2 board,
                        const SignFont& font, std::vector<SignQuad>& out) {
  out.clear();
  out.push_back(SignQuad{glm::vec3(0.5f * board.x, 0.5f * board.y, kLift),
                         glm::vec3(-board.x, 0.0f, 0.0f), glm::vec3(0.0f, -board.y, 0.0f),
                         font.white, font.white, false});
  const glm::vec2 reach = extent(text, font);
  const float margin = kMargin * board.y;
  const glm::vec2 room = board - 2.0f * margin;
  if (!(reach.y > reach.x) || !(room.x > 0.0f) || !(room.y > 0.0f) || !(letterHeight > 0.0f) ||
      !(font.capHeight > 0.0f)) {
    return;
  }
  // Metres a font pixel.
  const float scale = std::min(
      {letterHeight / font.capHeight, room.x / (reach.y - reach.x), room.y / font.capHeight});
  const glm::vec2 middle(0.5f * (reach.x + reach.y), font.baseline - 0.5f * font.capHeight);
  // A point of the text's pixels (x right, y down) on the sign, as seen from in front.
  auto onSign = [&](glm::vec2 p) {
    return glm::vec3(-(p.x - middle.x) * scale, -(p.y - middle.y) * scale, 2.0f * kLift);
  };
  float pen = 0.0f;
  for (std::size_t i = 0; i < text.size();) {
    const SignGlyph& g = font.find(next(text, i));
    const glm::vec2 size = g.max - g.min;
    if (size.x > 0.0f && size.y > 0.0f) {
      out.push_back(SignQuad{onSign(glm::vec2(pen + g.min.x, g.min.y)),
                             glm::vec3(-size.x * scale, 0.0f, 0.0f),
                             glm::vec3(0.0f, -size.y * scale, 0.0f), g.uvMin, g.uvMax, true});
    }
    pen += g.advance;
  }
}

}  // namespace fb
