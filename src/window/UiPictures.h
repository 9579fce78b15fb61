#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "window/UiNode.h"

struct ImDrawList;

namespace fb {

class Log;

/// The sprites the UI draws as pictures rather than as a coloured box: the markers a screen
/// puts over its buttons (`icon.lock`, `icon.tick`, `icon.selected`), drawn as shapes fitted in
/// the image's rectangle, and the pictures of `picture.NAME`, the PNG `NAME.png` of its folder
/// (`data/ui/pictures`, made by `tools/worldpictures.sh`) as a texture, loaded the first time it
/// is drawn and kept for the window's life. A picture that cannot be read is said once in the
/// log and drawn as a dark box.
class UiPictures {
 public:
  UiPictures(std::filesystem::path dir, Log& log) : dir_(std::move(dir)), log_(log) {}
  ~UiPictures();
  UiPictures(const UiPictures&) = delete;
  UiPictures& operator=(const UiPictures&) = delete;

  /// Whether `sprite` is one it draws.
  static bool knows(const std::string& sprite);
  /// Draws `sprite` filling `rect` (window pixels), faded by `alpha`; `scale` is window pixels
  /// per reference pixel, for line widths.
  void draw(ImDrawList& draw, const std::string& sprite, const UiRect& rect, float alpha,
            float scale);

 private:
  /// The texture of the picture sprite, 0 when it cannot be read.
  unsigned texture(const std::string& sprite);
  void picture(ImDrawList& draw, const std::string& sprite, const UiRect& rect, float alpha,
               float scale);
  static void lock(ImDrawList& draw, const UiRect& rect, float alpha);
  static void tick(ImDrawList& draw, const UiRect& rect, float alpha, float scale);
  static void selected(ImDrawList& draw, const UiRect& rect, float alpha, float scale);

  std::filesystem::path dir_;
  Log& log_;
  std::unordered_map<std::string, unsigned> textures_;
};

}  // namespace fb
