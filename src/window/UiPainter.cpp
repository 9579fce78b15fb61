#include "window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <functional>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "window/UiPictures.h"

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
const std::string& captionOf(const GameObject& o) {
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
  used_ = 0;
  for (const UiNode& node : nodes) {
    const GameObject& o = *node.object;
    if (o.getComponent<Button>()) {
      button(o, node, draw, out);
    } else if (o.getComponent<Slider>()) {
      slider(o, node, draw, out);
    } else if (o.getComponent<Image>()) {
      image(o, node, draw, out);
    }
    // A button's caption is drawn with the button, unless it has a place of its own on it.
    bool caption = o.name() == "Caption" && o.parent() && o.parent()->getComponent<Button>() &&
                   !o.getComponent<RectLayout>();
    if (o.getComponent<Text>() && !caption) text(o, node, draw, out);
  }
  out.resize(used_);
}

// Last frame's records are written over, their strings keeping their room: a steady screen
// records what it drew without allocating.
void UiPainter::record(std::vector<UiRecord>& out, UiRecord::Kind kind, const std::string& name,
                       const std::string& text, const UiRect& rect) {
  if (used_ == out.size()) out.emplace_back();
  UiRecord& r = out[used_++];
  r.kind = kind;
  r.name.assign(name);
  r.text.assign(text);
  r.rect = rect;
}

void UiPainter::label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
                      unsigned color) const {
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
}

void UiPainter::text(const GameObject& o, const UiNode& node, ImDrawList& draw,
                     std::vector<UiRecord>& out) {
  const std::string& content = o.getComponent<Text>()->text;
  record(out, UiRecord::Kind::Text, o.name(), content, node.rect);
  if (content.empty()) return;
  float size = std::clamp(0.62f * node.rect.size.y, 14.0f * scale_, 44.0f * scale_);
  label(draw, node.rect, content, size, rgba(1, 1, 1, node.alpha));
}

void UiPainter::button(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Button& b = *o.getComponent<Button>();
  const Image* face = o.getComponent<Image>();
  const std::string& caption = captionOf(o);
  record(out, UiRecord::Kind::Button, o.name(), caption, node.rect);
  float alpha = node.alpha * (b.pressable() ? 1.0f : 0.45f);
  const UiRect& r = node.rect;
  draw.AddRectFilled(v(r.min), v(r.max()), colorOf(face ? face->sprite : o.name(), 0.92f * alpha),
                     kRounding * scale_);
  draw.AddRect(v(r.min), v(r.max()), rgba(1, 1, 1, 0.5f * alpha), kRounding * scale_, 0,
               2.0f * scale_);
  const GameObject* placed = o.find("Caption");
  if (placed && placed->getComponent<RectLayout>()) return;
  float size = std::clamp(0.45f * r.size.y, 14.0f * scale_, 34.0f * scale_);
  label(draw, r, caption, size, rgba(1, 1, 1, alpha));
}

void UiPainter::image(const GameObject& o, const UiNode& node, ImDrawList& draw,
                      std::vector<UiRecord>& out) {
  const Image& image = *o.getComponent<Image>();
  record(out, UiRecord::Kind::Image, o.name(), image.sprite, node.rect);
  const UiRect& r = node.rect;
  if (pictures_ && UiPictures::knows(image.sprite)) {
    pictures_->draw(draw, image.sprite, r, node.alpha, scale_);
    return;
  }
  if (image.sprite.empty()) {  // a backdrop: a card behind what it holds
    draw.AddRectFilled(v(r.min), v(r.max()), rgba(0.06f, 0.08f, 0.14f, 0.82f * node.alpha),
                       2.0f * kRounding * scale_);
    return;
  }
  draw.AddRectFilled(v(r.min), v(r.max()), rgba(0.08f, 0.08f, 0.1f, 0.6f * node.alpha),
                     4.0f * scale_);
  glm::vec2 filled = r.min + glm::vec2(r.size.x * image.fillAmount(), r.size.y);
  draw.AddRectFilled(v(r.min), v(filled), colorOf(image.sprite, node.alpha), 4.0f * scale_);
  float size = std::clamp(0.5f * r.size.y, 12.0f * scale_, 22.0f * scale_);
  label(draw, r, image.sprite, size, rgba(1, 1, 1, 0.8f * node.alpha));
}

void UiPainter::slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Slider& s = *o.getComponent<Slider>();
  char value[32];
  std::snprintf(value, sizeof value, "%.2f", static_cast<double>(s.value()));
  record(out, UiRecord::Kind::Slider, o.name(), value, node.rect);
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
  label(draw, name, o.name(), std::clamp(0.5f * r.size.y, 12.0f, 24.0f * scale_),
        rgba(1, 1, 1, node.alpha));
}

}  // namespace fb
