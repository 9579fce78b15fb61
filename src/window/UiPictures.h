#pragma once

#include <string>

#include "window/UiNode.h"

struct ImDrawList;

namespace fb {

/// The sprites the UI draws as pictures rather than as a coloured box: the markers a screen
/// puts over its buttons (`icon.lock`, `icon.tick`, `icon.selected`), drawn as shapes fitted
/// in the image's rectangle.
class UiPictures {
 public:
  /// Whether `sprite` is one it draws.
  static bool knows(const std::string& sprite);
  /// Draws `sprite` filling `rect` (window pixels), faded by `alpha`; `scale` is window pixels
  /// per reference pixel, for line widths.
  static void draw(ImDrawList& draw, const std::string& sprite, const UiRect& rect, float alpha,
                   float scale);

 private:
  static void lock(ImDrawList& draw, const UiRect& rect, float alpha, float scale);
  static void tick(ImDrawList& draw, const UiRect& rect, float alpha, float scale);
  static void selected(ImDrawList& draw, const UiRect& rect, float alpha, float scale);
};

}  // namespace fb
