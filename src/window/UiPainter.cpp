/*
 * Draws the laid-out UI into an ImGui draw list and records what was drawn, where and in what
 * state. `paint` takes the nodes in draw order and hands each to the drawer for its component; the
 * drawers share `label` for lettering and `box` for shadowed panels. It restarts the record count
 * without clearing the list, so `finish` has to follow to cut off an earlier frame's leftovers.
 * The node list is kept in a member only while `paint` runs, for the cover test and for fitting
 * captions beside badges.
 */
#include "window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "window/UiHit.h"
#include "window/UiPictures.h"
#include "window/UiPointer.h"

namespace fb {

namespace {
const std::string kNoIcon;

ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}

// The colour at a share of its alpha.
unsigned faded(unsigned color, float alpha) {
  // Scales the colour's own alpha instead of replacing it, so a translucent colour stays
  // translucent: 0x80FFFFFF at 0.5 becomes 0x40FFFFFF.
  unsigned a =
      static_cast<unsigned>(static_cast<float>(color >> 24) * std::clamp(alpha, 0.0f, 1.0f));
  return (color & 0x00FFFFFFu) | (a << 24);
}

// A text on a button with no place of its own is the button's caption, drawn with it.
bool isCaption(const GameObject& o) {
  return o.getComponent<Text>() && !o.getComponent<RectLayout>() && o.parent() &&
         o.parent()->getComponent<Button>();
}

// The button's own words: its `Caption`, else a text on it with no place of its own.
const Text* ownWords(const GameObject& o) {
  // A text on the `Caption` object wins whether or not it has a place of its own; only the search
  // below asks for an active child without a RectLayout.
  if (const GameObject* caption = o.find("Caption")) {
    if (const Text* t = caption->getComponent<Text>()) return t;
  }
  for (const GameObject* child : o.children()) {
    if (child->activeSelf() && isCaption(*child)) return child->getComponent<Text>();
  }
  return nullptr;
}
}  // namespace

void UiPainter::paint(const std::vector<UiNode>& nodes, ImDrawList& draw,
                      std::vector<UiRecord>& out) {
  used_ = 0;
  nodes_ = &nodes;
  for (const UiNode& node : nodes) {
    const GameObject& o = *node.object;
    if (node.backdrop) {
      backdrop(node, draw, out);
      continue;
    }
    // A button's Image is not drawn as a picture: `button` draws the face and uses the sprite only
    // to look up an icon.
    if (o.getComponent<Button>()) {
      button(o, node, draw, out);
    } else if (o.getComponent<Slider>()) {
      slider(o, node, draw, out);
    } else if (o.getComponent<Image>()) {
      image(o, node, draw, out);
    }
    if (o.getComponent<Text>() && !isCaption(o)) text(o, node, draw, out);
  }
  // The list belongs to the caller, so no pointer to it is kept. Without it `clicks` answers
  // false.
  nodes_ = nullptr;
}

void UiPainter::finish(std::vector<UiRecord>& out) const {
  out.resize(used_);
}

UiRecord& UiPainter::record(std::vector<UiRecord>& out, UiRecord::Kind kind,
                            const std::string& name, const std::string& text, const UiRect& rect) {
  return nextRecord(out, used_, kind, name, text, rect);
}

bool UiPainter::clicks(const GameObject& o) const {
  const Button* b = o.getComponent<Button>();
  const Slider* s = o.getComponent<Slider>();
  // Reacting is not enough to click: the press must also reach the object and not land on
  // something over it.
  bool reacts = (b && b->pressable()) || (s && s->interactable && s->isActiveAndEnabled());
  return reacts && UiPointer::reaches(o) && nodes_ && !UiHit::cover(*nodes_, o);
}

std::string UiPainter::icon(const std::string& name) const {
  auto it = look_.theme.icons.find(name);
  if (it == look_.theme.icons.end()) return {};
  return look_.icons ? it->second.glyph : it->second.text;
}

UiRect UiPainter::label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
                        unsigned color, bool bold, unsigned plate) const {
  if (text.empty()) return UiRect{};
  ImFont* font = bold && look_.bold ? look_.bold : look_.font;
  if (!font) font = ImGui::GetFont();
  const float floor = look_.theme.sizes.floor * scale_;
  const char* s = text.c_str();
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, s);
  // Too wide: smaller, down to the floor; still too wide: over more lines, smaller while they
  // are too many for the box.
  if (extent.x > rect.size.x && extent.x > 0.0f) {
    // In a 200 px box, text 400 px wide at size 30 would need size 15; with a floor of 20 it stops
    // at 20, is still about 267 px wide, and goes on to wrap. The inner minimum keeps a size
    // already under the floor from being raised.
    size = std::max(std::min(size, floor), size * rect.size.x / extent.x);
    extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, s);
  }
  float wrap = 0.0f;
  // The half pixel of slack keeps rounding from wrapping text that was just shrunk to fit.
  if (extent.x > rect.size.x + 0.5f) {
    wrap = rect.size.x;
    extent = font->CalcTextSizeA(size, FLT_MAX, wrap, s);
    // Each step takes 8% off until the lines fit or the size is no longer above 0.8 of the floor:
    // from 20 it goes 18.4, 16.9, 15.6 and stops. Text still too tall then is drawn all the same.
    while (extent.y > rect.size.y && size > 0.8f * floor) {
      size *= 0.92f;
      extent = font->CalcTextSizeA(size, FLT_MAX, wrap, s);
    }
  }
  ImVec2 at(rect.min.x + 0.5f * (rect.size.x - extent.x),
            rect.min.y + 0.5f * (rect.size.y - extent.y));
  float drop = std::max(1.0f, 0.06f * size);
  // A plate colour with zero alpha means no plate. The radius is half the plate's height, which
  // rounds its ends fully.
  if (plate >> 24) {
    glm::vec2 pad(0.35f * size, 0.12f * size);
    draw.AddRectFilled(ImVec2(at.x - pad.x, at.y - pad.y),
                       ImVec2(at.x + extent.x + pad.x, at.y + extent.y + pad.y), plate,
                       0.5f * extent.y + pad.y);
  }
  // Drawn before the lettering to lie under it, and faded by the lettering's alpha so that both
  // vanish together.
  draw.AddText(font, size, ImVec2(at.x + drop, at.y + drop),
               faded(look_.theme.colors.shadow, static_cast<float>(color >> 24) / 255.0f), s,
               nullptr, wrap);
  draw.AddText(font, size, at, color, s, nullptr, wrap);
  return UiRect{{at.x, at.y}, {extent.x, extent.y}};
}

void UiPainter::box(ImDrawList& draw, const UiRect& r, unsigned color, float radius) const {
  float drop = look_.theme.sizes.shadow * scale_;
  if (drop > 0.0f) {
    // The shadow comes first, so the panel covers all but its offset edge.
    draw.AddRectFilled(
        ImVec2(r.min.x + drop, r.min.y + drop), ImVec2(r.max().x + drop, r.max().y + drop),
        faded(look_.theme.colors.shadow, 0.6f * static_cast<float>(color >> 24) / 255.0f), radius);
  }
  draw.AddRectFilled(v(r.min), v(r.max()), color, radius);
}

void UiPainter::backdrop(const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out) {
  draw.AddRectFilled(v(node.rect.min), v(node.rect.max()),
                     faded(look_.theme.colors.backdrop, node.alpha));
  // The node's object is the panel itself, which has a node and a record of its own, so the
  // backdrop is recorded under a separate name.
  static const std::string kBackdrop = "Backdrop";
  record(out, UiRecord::Kind::Image, kBackdrop, std::string(), node.rect);
}

void UiPainter::text(const GameObject& o, const UiNode& node, ImDrawList& draw,
                     std::vector<UiRecord>& out) {
  const std::string& content = o.getComponent<Text>()->text;
  const Theme& t = look_.theme;
  bool title = o.name() == "Title";
  float most = (title ? t.sizes.title : 44.0f) * scale_;
  // The size follows the box: a plain text in a 50 px high box asks for 31 px, then is held
  // between the floor and the cap. `std::clamp` needs the theme's floor to be no higher than the
  // cap.
  float size = std::clamp((title ? 0.7f : 0.62f) * node.rect.size.y, t.sizes.floor * scale_, most);
  unsigned color = faded(title ? t.colors.cardTitle : t.colors.text, node.alpha);
  const UiCaptions::Entry& entry = look_.captions.object(o.name());
  // An empty text gets no icon, since `captionOf` would otherwise show the icon in place of the
  // missing words.
  Caption shown = captionOf(content, content.empty() ? kNoIcon : entry.icon, false);
  // Lettering straight on a canvas stands over the moving picture: a plate keeps it readable.
  bool onScreen = o.parent() && o.parent()->getComponent<Canvas>();
  UiRect drawn = label(draw, node.rect, *shown.text, size, color, true,
                       onScreen ? faded(t.colors.plate, node.alpha) : 0u);
  // The record keeps the scene's words without the icon that may have been drawn before them;
  // `note` adds the icon's name.
  UiRecord& r = record(out, UiRecord::Kind::Text, o.name(), content, node.rect);
  r.drawn = drawn;
  note(shown, r);
}

void UiPainter::note(const Caption& c, UiRecord& record) {
  if (!c.icon) return;
  record.icon = *c.icon;
  record.iconOnly = c.iconOnly;
}

// Without the icon font an icon stands as its words, if the theme gives it any. The words are
// drawn as they are where there is no icon, so a frame copies no caption.
UiPainter::Caption UiPainter::captionOf(const std::string& words, const std::string& iconName,
                                        bool iconOnly) {
  // The result only points at strings: the words and icon name passed in, the theme's glyph or the
  // scratch buffer. The arguments must outlive it, and it must be used before the next call
  // overwrites the buffer.
  if (iconName.empty()) return Caption{&words, nullptr, false};
  auto it = look_.theme.icons.find(iconName);
  if (it == look_.theme.icons.end()) return Caption{&words, nullptr, false};
  const std::string& glyph = look_.icons ? it->second.glyph : it->second.text;
  if (glyph.empty()) return Caption{&words, nullptr, false};
  if (iconOnly || words.empty()) return Caption{&glyph, &iconName, true};
  scratch_.assign(glyph).append("  ").append(words);
  return Caption{&scratch_, &iconName, false};
}

unsigned UiPainter::faceOf(const GameObject& o, bool reacts) const {
  const Theme::Colors& c = look_.theme.colors;
  if (!reacts) return c.buttonDisabled;
  // Pressed is tested before hovered because a pressed button is usually under the pointer too.
  // Focus has no face colour; `button` draws a ring for it.
  if (pointer_.pressed == &o) return c.buttonPressed;
  if (pointer_.hovered == &o) return c.buttonHover;
  return c.button;
}

UiRect UiPainter::captionBox(const GameObject& o, const UiRect& r) const {
  UiRect box = r;
  if (!nodes_) return box;
  for (const UiNode& n : *nodes_) {
    if (n.object->parent() != &o || !n.object->getComponent<Text>() || isCaption(*n.object))
      continue;
    // A badge on the right half narrows the caption from the right, on the left from the left.
    if (n.rect.min.x > r.min.x + 0.5f * r.size.x) {
      box.size.x = std::min(box.size.x, n.rect.min.x - box.min.x);
    } else {
      // The right edge is taken before the left one moves, because `max` is computed from `min`. A
      // badge from 10 to 40 moves the left edge to 40 and leaves 154 of width up to 194.
      float right = box.max().x;
      box.min.x = std::max(box.min.x, n.rect.max().x);
      box.size.x = right - box.min.x;
    }
  }
  return box;
}

void UiPainter::button(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Button& b = *o.getComponent<Button>();
  const Image* face = o.getComponent<Image>();
  const UiCaptions::Entry& entry = look_.captions.object(o.name());
  const Text* own = ownWords(o);
  // The object's own table entry decides the icon first; the face's sprite is asked only when that
  // entry names none.
  const std::string& iconName =
      !entry.icon.empty() || !face ? entry.icon : look_.captions.sprite(face->sprite).icon;
  // A text in the scene wins over the table even when it is empty.
  const std::string& words = own ? own->text : entry.caption;
  Caption caption = captionOf(words, iconName, entry.iconOnly);
  const Theme& t = look_.theme;
  bool reacts = b.pressable();
  const UiRect& r = node.rect;
  // Capped at half the shorter side, so a button 20 px high never gets corners rounder than 10 px.
  float radius = std::min(t.sizes.radius * scale_, 0.5f * std::min(r.size.x, r.size.y));
  box(draw, r, faded(faceOf(o, reacts), node.alpha), radius);
  draw.AddRect(v(r.min), v(r.max()), faded(t.colors.buttonEdge, node.alpha), radius, 0,
               1.5f * scale_);
  if (pointer_.focused == &o) {
    float w = t.sizes.focusWidth * scale_;
    // The ring is moved out by its width and its radius grows by as much, so its corners stay
    // parallel to the button's.
    draw.AddRect(ImVec2(r.min.x - w, r.min.y - w), ImVec2(r.max().x + w, r.max().y + w),
                 faded(t.colors.focus, node.alpha), radius + w, 0, w);
  }
  // At scale 1 a button 64 px high asks for 28.8, and one 80 px high asks for 36 and gets 34.
  float size = std::clamp(0.45f * r.size.y, t.sizes.floor * scale_, 34.0f * scale_);
  UiRect inside = captionBox(
      o, UiRect{r.min + glm::vec2(6.0f * scale_, 0.0f), r.size - glm::vec2(12.0f * scale_, 0.0f)});
  unsigned ink = faded(t.colors.text, node.alpha * (reacts ? 1.0f : 0.6f));
  UiRect drawn = label(draw, inside, *caption.text, size, ink);
  // The record names one state, with focus ranked above pressed and hover, although the face may
  // show the pressed colour at the same time.
  UiRecord::State state = !reacts                  ? UiRecord::State::Disabled
                          : pointer_.focused == &o ? UiRecord::State::Focused
                          : pointer_.pressed == &o ? UiRecord::State::Pressed
                          : pointer_.hovered == &o ? UiRecord::State::Hover
                                                   : UiRecord::State::Normal;
  UiRecord& rec = record(out, UiRecord::Kind::Button, o.name(), words, r);
  rec.drawn = drawn;
  // Kept apart from the state: a covered button still looks live and is recorded as Normal, yet
  // does not click.
  rec.clicks = clicks(o);
  rec.state = state;
  note(caption, rec);
}

void UiPainter::image(const GameObject& o, const UiNode& node, ImDrawList& draw,
                      std::vector<UiRecord>& out) {
  const Image& image = *o.getComponent<Image>();
  const Theme& t = look_.theme;
  const UiRect& r = node.rect;
  // Recorded ahead of the branches so that each early return leaves a record. No other record is
  // added while the reference is in use, since growing the list could move it.
  UiRecord& rec = record(out, UiRecord::Kind::Image, o.name(), image.sprite, r);
  if (image.sprite.empty()) {  // a card behind what it holds
    float radius = t.sizes.cardRadius * scale_;
    box(draw, r, faded(t.colors.card, node.alpha), radius);
    draw.AddRect(v(r.min), v(r.max()), faded(t.colors.cardEdge, node.alpha), radius, 0,
                 2.0f * scale_);
    return;
  }
  // A known picture comes first, then the table's icon, then a plain tile or bar.
  if (look_.pictures && UiPictures::knows(image.sprite)) {
    look_.pictures->draw(draw, image.sprite, r, node.alpha, scale_);
    return;
  }
  const UiCaptions::Entry& look = look_.captions.sprite(image.sprite);
  // An icon the theme lacks gives an empty glyph and falls through to the tile.
  std::string glyph = look.icon.empty() ? std::string() : icon(look.icon);
  if (!glyph.empty()) {
    rec.drawn = label(draw, r, glyph, 0.8f * r.size.y, faded(t.colors.text, node.alpha));
    rec.icon.assign(look.icon);
    rec.iconOnly = true;
    return;
  }
  float radius = std::min(t.sizes.radius * scale_, 0.5f * r.size.y);
  bool bar = look.shape == "bar";
  draw.AddRectFilled(v(r.min), v(r.max()),
                     faded(bar ? t.colors.barTrack : t.colors.image, node.alpha), radius);
  glm::vec2 filled = r.min + glm::vec2(r.size.x * image.fillAmount(), r.size.y);
  // A bar shows its fill even when full, a plain tile only when partly filled. At 0.25 an image
  // 200 px wide is filled for 50 px.
  if (image.fillAmount() > 0.0f && (bar || image.fillAmount() < 1.0f)) {
    draw.AddRectFilled(v(r.min), v(filled), faded(t.colors.barFill, node.alpha), radius);
  }
}

void UiPainter::slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
                       std::vector<UiRecord>& out) {
  const Slider& s = *o.getComponent<Slider>();
  const Theme& t = look_.theme;
  char value[32];
  std::snprintf(value, sizeof value, "%.2f", static_cast<double>(s.value()));
  const UiRect& r = node.rect;
  float span = s.maxValue - s.minValue;
  // An empty range would divide by zero, so the knob rests at the left end. From 10 to 20, a value
  // of 15 gives 0.5, the middle of the track.
  float at = span > 0.0f ? (s.value() - s.minValue) / span : 0.0f;
  float mid = r.min.y + 0.5f * r.size.y;
  float half = 5.0f * scale_;
  draw.AddRectFilled(ImVec2(r.min.x, mid - half), ImVec2(r.max().x, mid + half),
                     faded(t.colors.barTrack, node.alpha), half);
  draw.AddRectFilled(ImVec2(r.min.x, mid - half), ImVec2(r.min.x + at * r.size.x, mid + half),
                     faded(t.colors.button, node.alpha), half);
  draw.AddCircleFilled(ImVec2(r.min.x + at * r.size.x, mid), 0.45f * r.size.y,
                       faded(t.colors.text, node.alpha));
  const std::string& words = look_.captions.object(o.name()).caption;
  // The name stands left of the slider, outside its rectangle: a box of 220 reference pixels that
  // ends 20 short of the track.
  UiRect name{{r.min.x - 240.0f * scale_, r.min.y}, {220.0f * scale_, r.size.y}};
  UiRect drawn = label(draw, name, words, std::clamp(0.6f * r.size.y, 12.0f, t.sizes.text * scale_),
                       faded(t.colors.text, node.alpha));
  // The value goes into the record as text but is not drawn; the words drawn beside the slider go
  // into `shows`.
  UiRecord& rec = record(out, UiRecord::Kind::Slider, o.name(), value, r);
  rec.drawn = drawn;
  rec.shows.assign(words);
  rec.clicks = clicks(o);
}

}  // namespace fb
