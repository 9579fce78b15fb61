/*
 * Paints pictures of the driving controls, with a key hint beneath, over the UI nodes whose object
 * names match. `draw` compares each node with the role table the constructor builds and passes
 * matches to `drawOne`, which splits the node's rectangle into a picture area and a hint strip.
 * The shape helpers receive a colour that is already faded, so the control's opacity is settled in
 * one place. Hint wording comes from `hints_`, which keeps its texts between calls and is why
 * drawing is not const.
 */
#include "window/ControlGlyphs.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "window/HudCanvas.h"

namespace fb {

namespace {
using Control = ControlHints::Control;

ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}

// Alpha sits in the top byte of the packed colour, so only that byte is scaled and the other three
// pass through. With 0x80FFFFFF and 0.5, 128 becomes 64 and the result is 0x40FFFFFF. The clamp
// keeps the product within a byte.
unsigned faded(unsigned colour, float alpha) {
  auto a = static_cast<unsigned>(static_cast<float>(colour >> 24) * std::clamp(alpha, 0.0f, 1.0f));
  return (colour & 0x00FFFFFFu) | (a << 24);
}

// A pedal standing in `area`: `width` and `height` its share of it, ribbed across for grip.
void pedal(ImDrawList& draw, const UiRect& area, float width, float height, float line,
           unsigned colour) {
  glm::vec2 c = area.min + 0.5f * area.size;
  glm::vec2 half(0.5f * width * area.size.x, 0.5f * height * area.size.y);
  float round = 0.25f * std::min(half.x, half.y);
  draw.AddRectFilled(v(c - half), v(c + half), colour, round);
  // The ribs take the pedal's own alpha, so they fade together with it.
  unsigned rib = faded(hud::kGlyphShade, static_cast<float>(colour >> 24) / 255.0f);
  constexpr int kRibs = 4;
  for (int i = 1; i <= kRibs; ++i) {
    // Dividing by one more than the rib count keeps ribs off both edges: four ribs fall at 0.2,
    // 0.4, 0.6 and 0.8 of the height.
    float y = c.y - half.y + 2.0f * half.y * static_cast<float>(i) / (kRibs + 1);
    draw.AddLine(ImVec2(c.x - 0.6f * half.x, y), ImVec2(c.x + 0.6f * half.x, y), rib, 0.6f * line);
  }
}

// A broad arrow pointing left (`side` -1) or right (1).
void arrow(ImDrawList& draw, const UiRect& area, float side, unsigned colour) {
  glm::vec2 c = area.min + 0.5f * area.size;
  float s = 0.38f * std::min(area.size.x, area.size.y);
  ImVec2 tip(c.x + side * s, c.y);
  ImVec2 top(c.x - side * 0.2f * s, c.y - s);
  ImVec2 bottom(c.x - side * 0.2f * s, c.y + s);
  draw.AddTriangleFilled(tip, top, bottom, colour);
  // The shaft's two ends swap sides with `side`, so min and max put the smaller x first, as the
  // upper-left corner needs.
  draw.AddRectFilled(ImVec2(std::min(c.x - side * s, c.x - side * 0.2f * s), c.y - 0.35f * s),
                     ImVec2(std::max(c.x - side * s, c.x - side * 0.2f * s), c.y + 0.35f * s),
                     colour);
}

// A wheel: the rim, the hub and three spokes (left, right, down), turned by `steer`.
void wheel(ImDrawList& draw, const UiRect& area, float steer, float line, unsigned colour) {
  glm::vec2 c = area.min + 0.5f * area.size;
  float r = 0.45f * std::min(area.size.x, area.size.y);
  draw.AddCircle(v(c), r, colour, 48, 1.6f * line);
  draw.AddCircleFilled(v(c), 0.22f * r, colour, 24);
  // Full steer is a quarter turn: 1 gives pi/2, and anything beyond is clamped to it.
  float turn = 0.5f * 3.14159265f * std::clamp(steer, -1.0f, 1.0f);
  for (float spoke : {-0.5f * 3.14159265f, 0.5f * 3.14159265f, 3.14159265f}) {
    float a = spoke + turn;
    // Angles run clockwise from straight up because screen y grows downwards: 0 points to (0, -1)
    // and pi/2 to (1, 0).
    glm::vec2 to = c + r * glm::vec2(std::sin(a), -std::cos(a));
    draw.AddLine(v(c), v(to), colour, line);
  }
  // A mark at the top of the rim shows how far it is turned.
  glm::vec2 top = c + r * glm::vec2(std::sin(turn), -std::cos(turn));
  draw.AddCircleFilled(v(top), 0.6f * line, hud::kAccent, 12);
}
}  // namespace

ControlGlyphs::ControlGlyphs(TouchControlNames names, std::string doorButton)
    : roles_{Role{names.accelerate, names.accelerate + "Keys", Control::Accelerate},
             Role{names.brake, names.brake + "Keys", Control::Brake},
             Role{names.steerLeft, names.steerLeft + "Keys", Control::SteerLeft},
             Role{names.steerRight, names.steerRight + "Keys", Control::SteerRight},
             Role{names.wheel, names.wheel + "Keys", Control::Wheel},
             Role{doorButton, doorButton + "Keys", Control::Door}} {}

// An empty role name marks a control the caller did not name; skipping it keeps objects with empty
// names from matching. The search does not stop at a match, so roles sharing a name are each
// drawn.
void ControlGlyphs::draw(const std::vector<UiNode>& nodes, float steer, const KeyBindings& keys,
                         const HudCanvas& canvas) {
  for (const UiNode& node : nodes) {
    for (const Role& role : roles_) {
      if (!role.name.empty() && node.object->name() == role.name) {
        drawOne(role, node, steer, keys, canvas);
      }
    }
  }
}

// The picture above, the hint along the bottom of the control.
void ControlGlyphs::drawOne(const Role& role, const UiNode& node, float steer,
                            const KeyBindings& keys, const HudCanvas& canvas) {
  // Drawn as the game draws the button: faded with it, dimmed while it would not react.
  const Button* button = node.object->getComponent<Button>();
  // A node without a `Button` counts as pressable and keeps its full alpha.
  float alpha = node.alpha * (button && !button->pressable() ? 0.45f : 1.0f);
  // A control this faint gets no hint record either, since the return comes before `record`.
  if (alpha < 0.02f) return;
  const UiRect& r = node.rect;
  float hintSize = canvas.px(hud::kHintText);
  float pad = canvas.px(hud::kPad * 0.5f);
  // The hint strip is placed first and the picture gets what is left above it. In a control 100
  // high with pad 5 and text 15, the hint runs from 80 to 95 and the picture from 5 to 80.
  UiRect hint{{r.min.x + pad, r.max().y - hintSize - pad}, {r.size.x - 2.0f * pad, hintSize}};
  UiRect area{{r.min.x + pad, r.min.y + pad}, {r.size.x - 2.0f * pad, hint.min.y - r.min.y - pad}};
  unsigned colour = faded(hud::kGlyph, alpha);
  float line = canvas.px(hud::kGlyphLine);
  switch (role.control) {
    case Control::Accelerate:
      pedal(canvas.draw, area, 0.42f, 0.9f, line, colour);
      break;
    case Control::Brake:
      pedal(canvas.draw, area, 0.7f, 0.6f, line, colour);
      break;
    case Control::SteerLeft:
      arrow(canvas.draw, area, -1.0f, colour);
      break;
    case Control::SteerRight:
      arrow(canvas.draw, area, 1.0f, colour);
      break;
    case Control::Wheel:
      wheel(canvas.draw, area, steer, line, colour);
      break;
    case Control::Door:
      break;  // the game's own caption says what it is
  }
  const std::string& said = hints_.of(role.control, keys);
  canvas.centred(said.c_str(), hint, hintSize, faded(hud::kHint, alpha));
  canvas.record(UiRecord::Kind::Text, role.record.c_str(), said.c_str(), hint);
}

}  // namespace fb
