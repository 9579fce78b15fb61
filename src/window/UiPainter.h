#pragma once

#include <string>
#include <vector>

#include "window/UiNode.h"
#include "window/UiRecord.h"

struct ImDrawList;
struct ImFont;

namespace fb {

class GameObject;
class UiPictures;

/// Draws the laid-out UI with Dear ImGui's draw lists, in the nodes' order, and records what it
/// drew. Texts sit centred in their rectangles; a button is a rounded box in its sprite's
/// colour with its caption (greyed while it would not react); an image is a box in its sprite's
/// colour with the sprite's name, filled as far as its fill amount; a slider is a track with a
/// knob at its value. Canvas groups fade what is below them.
class UiPainter {
 public:
  /// `font`: null for ImGui's own. `scale`: window pixels per reference pixel. `pictures`: the
  /// sprites drawn as pictures, null for none.
  UiPainter(ImFont* font, float scale, UiPictures* pictures = nullptr)
      : font_(font), scale_(scale), pictures_(pictures) {}

  void paint(const std::vector<UiNode>& nodes, ImDrawList& draw, std::vector<UiRecord>& out);

  /// A colour made up from a name, the same every run.
  static unsigned colorOf(const std::string& name, float alpha);
  /// `text` centred in `rect` with a drop shadow, shrunk to fit its width.
  void label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
             unsigned color) const;
  float scale() const { return scale_; }

 private:
  void text(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void button(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  void image(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  void record(std::vector<UiRecord>& out, UiRecord::Kind kind, const std::string& name,
              const std::string& text, const UiRect& rect);

  ImFont* font_;
  float scale_;
  UiPictures* pictures_;
  std::size_t used_ = 0;  // records written this frame
};

}  // namespace fb
