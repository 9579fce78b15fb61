#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "window/HudStyle.h"
#include "window/UiNode.h"
#include "window/UiRecord.h"

struct ImDrawList;
struct ImFont;

namespace fb {

/// What the HUD's widgets draw on this frame: the draw list, the font, the window's size and
/// its scale from the reference screen, and the records of what was drawn (`dump ui`).
struct HudCanvas {
  ImDrawList& draw;
  ImFont* font;
  glm::vec2 screen;
  float scale;
  std::vector<UiRecord>& out;
  /// Of `out`, the records written this frame so far (the painter's count).
  std::size_t& used;

  /// A widget's place on this window.
  UiRect place(const hud::Place& p) const;
  float px(float reference) const { return reference * scale; }
  /// `text`'s extent at `size` window pixels.
  glm::vec2 measure(const char* text, float size) const;
  /// `text` with its top left at `at` and a drop shadow, shrunk to `width` when wider.
  void text(const char* text, glm::vec2 at, float size, unsigned colour, float width) const;
  /// `text` centred in `rect`, shrunk to its width.
  void centred(const char* text, const UiRect& rect, float size, unsigned colour) const;
  /// A rounded card, the widgets' background.
  void card(const UiRect& rect) const;
  /// The next record of the frame, written over last frame's there.
  void record(UiRecord::Kind kind, const char* name, const char* text, const UiRect& rect) const;
};

}  // namespace fb
