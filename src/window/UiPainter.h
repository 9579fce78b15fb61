#pragma once

#include <string>
#include <vector>

#include "window/UiNode.h"
#include "window/UiRecord.h"

struct ImDrawList;
struct ImFont;

namespace fb {

class GameObject;

/// Draws the laid-out UI with Dear ImGui's draw lists, in the nodes' order, and records what it
/// drew. Texts sit centred in their rectangles; a button is a rounded box in its sprite's
/// colour with its caption (greyed while it would not react); an image is a box in its sprite's
/// colour with the sprite's name, filled as far as its fill amount; a slider is a track with a
/// knob at its value. Canvas groups fade what is below them.
class UiPainter {
 public:
  /// `font`: null for ImGui's own. `scale`: window pixels per reference pixel.
  UiPainter(ImFont* font, float scale) : font_(font), scale_(scale) {}

  void paint(const std::vector<UiNode>& nodes, ImDrawList& draw, std::vector<UiRecord>& out);

  /// A colour made up from a name, the same every run.
  static unsigned colorOf(const std::string& name, float alpha);
  /// `text` centred in `rect` with a drop shadow, shrunk to fit its width; returns where it went.
  UiRect label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
               unsigned color) const;
  float scale() const { return scale_; }

 private:
  void text(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void button(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  void image(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  /// Whether a press on the middle of `o` reaches it and it would react.
  bool clicks(const GameObject& o) const;

  const std::vector<UiNode>* nodes_ = nullptr;  // those being painted, for `clicks`

  ImFont* font_;
  float scale_;
};

}  // namespace fb
