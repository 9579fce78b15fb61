#include "window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <functional>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "window/UiHit.h"
#include "window/UiPointer.h"

namespace fb {

namespace {
constexpr float kRounding = 10.0f;

ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}

unsigned rgba(float r, float g, float b, float a) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a));
}

// What the button says: its own caption text, else its name.
std::string captionOf(const GameObject& o) {
  if (const GameObject* caption = o.find("Caption")) {
    if (const Text* t = caption->getComponent<Text>()) return t->text;
  }
  return o.name();
}
}  // namespace

unsigned UiPainter::colorOf(const std::string& name, float alpha) {
  std::size_t h = std::hash<std::string>{}(name);
  float hue = static_cast<float>(h % 360) / 360.0f;
  float r, g, b;
  ImGui::ColorConvertHSVtoRGB(hue, 0.55f, 0.75f, r, g, b);
  return rgba(r, g, b, alpha);
}

void UiPainter::paint(const std::vector<UiNode>& nodes, ImDrawList& draw,
                      std::vector<UiRecord>& out) {
  out.clear();
  nodes_ = &nodes;
  for (const UiNode& node : nodes) {
    const GameObject& o = *node.object;
    if (o.getComponent<Button>()) {
      button(o, node, draw, out);
    } else if (o.getComponent<Slider>()) {
      slider(o, node, draw, out);
    } else if (o.getComponent<Image>()) {
      image(o, node, draw, out);
    }
    // A button's caption is drawn with the button.
    bool caption = o.name() == "Caption" && o.parent() && o.parent()->getComponent<Button>();
    if (o.getComponent<Text>() && !caption) text(o, node, draw, out);
  }
  nodes_ = nullptr;
}

bool UiPainter::clicks(const GameObject& o) const {
  const Button* b = o.getComponent<Button>();
  const Slider* s = o.getComponent<Slider>();
  bool reacts = (b && b->pressable()) || (s && s->interactable && s->isActiveAndEnabled());
  return reacts && UiPointer::reaches(o) && nodes_ && !UiHit::cover(*nodes_, o);
}

UiRect UiPainter::label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
                        unsigned color) const {
  if (text.empty()) return UiRect{};
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
  // A text wider than its place shrinks to fit it rather than spill over its neighbours.
  if (extent.x > rect.size.x && extent.x > 0.0f) {
    size *= rect.size.x / extent.x;
    extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
  }
  ImVec2 at(rect.min.x + 0.5f * (rect.size.x - extent.x),
            rect.min.y + 0.5f * (rect.size.y - extent.y));
  ImVec4 shadow = ImGui::ColorConvertU32ToFloat4(color);
  draw.AddText(font, size, ImVec2(at.x + 1.5f, at.y + 1.5f), rgba(0, 0, 0, 0.6f * shadow.w),
               text.c_str());
  draw.AddText(font, size, at, color, text.c_str());
  return UiRect{{at.x, at.y}, {extent.x, extent.y}};
}

void UiPainter::text(const GameObject& o, const UiNode& node, ImDrawList& draw,
                     std::vector<UiRecord>& out) {
  const std::string& content = o.getComponent<Text>()->text;
  float size = std::clamp(0.62f * node.rect.size.y, 14.0f * scale_, 44.0f * scale_);
  UiRect drawn = label(draw, node.rect, content, size, rgba(1, 1, 1, node.alpha));
  out.push_back({UiRecord::Kind::Text,
                 o.name(),
                 content,
                 node.rect,
                 drawn,
                 {},
                 false,
                 UiRecord::State::None});
}

void UiPainter::button(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Button& b = *o.getComponent<Button>();
  const Image* face = o.getComponent<Image>();
  std::string caption = captionOf(o);
  float alpha = node.alpha * (b.pressable() ? 1.0f : 0.45f);
  const UiRect& r = node.rect;
  draw.AddRectFilled(v(r.min), v(r.max()), colorOf(face ? face->sprite : o.name(), 0.92f * alpha),
                     kRounding * scale_);
  draw.AddRect(v(r.min), v(r.max()), rgba(1, 1, 1, 0.5f * alpha), kRounding * scale_, 0,
               2.0f * scale_);
  float size = std::clamp(0.45f * r.size.y, 14.0f * scale_, 34.0f * scale_);
  UiRect drawn = label(draw, r, caption, size, rgba(1, 1, 1, alpha));
  out.push_back({UiRecord::Kind::Button,
                 o.name(),
                 caption,
                 r,
                 drawn,
                 {},
                 clicks(o),
                 b.pressable() ? UiRecord::State::Normal : UiRecord::State::Disabled});
}

void UiPainter::image(const GameObject& o, const UiNode& node, ImDrawList& draw,
                      std::vector<UiRecord>& out) {
  const Image& image = *o.getComponent<Image>();
  const UiRect& r = node.rect;
  if (image.sprite.empty()) {  // a backdrop: a card behind what it holds
    draw.AddRectFilled(v(r.min), v(r.max()), rgba(0.06f, 0.08f, 0.14f, 0.82f * node.alpha),
                       2.0f * kRounding * scale_);
    out.push_back(
        {UiRecord::Kind::Image, o.name(), image.sprite, r, {}, {}, false, UiRecord::State::None});
    return;
  }
  draw.AddRectFilled(v(r.min), v(r.max()), rgba(0.08f, 0.08f, 0.1f, 0.6f * node.alpha),
                     4.0f * scale_);
  glm::vec2 filled = r.min + glm::vec2(r.size.x * image.fillAmount(), r.size.y);
  draw.AddRectFilled(v(r.min), v(filled), colorOf(image.sprite, node.alpha), 4.0f * scale_);
  float size = std::clamp(0.5f * r.size.y, 12.0f * scale_, 22.0f * scale_);
  UiRect drawn = label(draw, r, image.sprite, size, rgba(1, 1, 1, 0.8f * node.alpha));
  out.push_back(
      {UiRecord::Kind::Image, o.name(), image.sprite, r, drawn, {}, false, UiRecord::State::None});
}

void UiPainter::slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Slider& s = *o.getComponent<Slider>();
  char value[32];
  std::snprintf(value, sizeof value, "%.2f", static_cast<double>(s.value()));
  const UiRect& r = node.rect;
  float span = s.maxValue - s.minValue;
  float t = span > 0.0f ? (s.value() - s.minValue) / span : 0.0f;
  float mid = r.min.y + 0.5f * r.size.y;
  draw.AddRectFilled(ImVec2(r.min.x, mid - 4.0f * scale_), ImVec2(r.max().x, mid + 4.0f * scale_),
                     rgba(1, 1, 1, 0.35f * node.alpha), 4.0f * scale_);
  draw.AddRectFilled(ImVec2(r.min.x, mid - 4.0f * scale_),
                     ImVec2(r.min.x + t * r.size.x, mid + 4.0f * scale_),
                     colorOf(o.name(), node.alpha), 4.0f * scale_);
  draw.AddCircleFilled(ImVec2(r.min.x + t * r.size.x, mid), 0.45f * r.size.y,
                       rgba(1, 1, 1, node.alpha));
  UiRect name{{r.min.x - 240.0f * scale_, r.min.y}, {230.0f * scale_, r.size.y}};
  UiRect drawn = label(draw, name, o.name(), std::clamp(0.5f * r.size.y, 12.0f, 24.0f * scale_),
                       rgba(1, 1, 1, node.alpha));
  out.push_back({UiRecord::Kind::Slider, o.name(), value, r, drawn, o.name(), clicks(o),
                 UiRecord::State::None});
}

}  // namespace fb
