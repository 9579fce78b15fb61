/*
 * Turns reference-screen measures into window pixels and draws cards and text with them. Text
 * sizes arrive already in window pixels, and both ways of drawing text measure first and shrink
 * the size in proportion when the text is too wide. Without a font of its own the canvas uses
 * ImGui's current one.
 */
#include "window/HudCanvas.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <utility>

namespace fb {

namespace {
ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}
}  // namespace

UiRect HudCanvas::place(const hud::Place& p) const {
  glm::vec2 size = p.size * scale;
  // On a 1280x720 window at scale 1, kMinimap hangs from (1280 - 30, 168) = (1250, 168), and its
  // box, 200 wide, starts at x = 1250 - 200 = 1050.
  glm::vec2 anchor = p.anchor * screen + p.at * scale;
  return UiRect{anchor - p.anchor * size, size};
}

glm::vec2 HudCanvas::measure(const char* text, float size) const {
  ImFont* f = font ? font : ImGui::GetFont();
  ImVec2 e = f->CalcTextSizeA(size, FLT_MAX, 0.0f, text);
  return {e.x, e.y};
}

void HudCanvas::text(const char* text, glm::vec2 at, float size, unsigned colour,
                     float width) const {
  ImFont* f = font ? font : ImGui::GetFont();
  glm::vec2 extent = measure(text, size);
  if (extent.x > width && extent.x > 0.0f) size *= width / extent.x;
  // At least one pixel, so the shadow still shows at a small scale.
  float shadow = std::max(1.0f, 1.5f * scale);
  // The shadow fades with the text.
  unsigned dark = ((colour >> 24) * 150u / 255u) << 24;
  draw.AddText(f, size, ImVec2(at.x + shadow, at.y + shadow), dark, text);
  draw.AddText(f, size, v(at), colour, text);
}

void HudCanvas::centred(const char* text, const UiRect& rect, float size, unsigned colour) const {
  glm::vec2 extent = measure(text, size);
  if (extent.x > rect.size.x && extent.x > 0.0f) {
    // The size is scaled before the extent, as both factors need the unshrunk extent.x. A text 400
    // by 40 in a box 200 wide becomes 200 by 20 and is centred as that.
    size *= rect.size.x / extent.x;
    extent *= rect.size.x / extent.x;
  }
  this->text(text, rect.min + 0.5f * (rect.size - extent), size, colour, rect.size.x);
}

void HudCanvas::card(const UiRect& rect) const {
  draw.AddRectFilled(v(rect.min), v(rect.max()), hud::kCard, px(hud::kRounding));
  draw.AddRect(v(rect.min), v(rect.max()), hud::kCardEdge, px(hud::kRounding), 0, px(hud::kEdge));
}

void HudCanvas::record(UiRecord::Kind kind, const char* name, const char* text,
                       const UiRect& rect) const {
  UiRecord& r = nextRecord(out, used, kind, name, text, rect);
  // The HUD letters its texts inside their boxes.
  if (kind == UiRecord::Kind::Text) r.drawn = rect;
}

}  // namespace fb
