#pragma once

#include "window/SignFont.h"
#include "window/Theme.h"

struct ImDrawList;
struct ImFont;
struct SDL_Window;

namespace fb {

class Log;

/// Dear ImGui on the window: its context, the SDL and OpenGL 3 back ends and the theme's fonts,
/// regular and bold, each with the icon font merged in. Only its draw lists are used; nothing is
/// saved to an ini file. A missing font file is logged and ImGui's own font stands in; without
/// the icon font, icons are drawn as their words. The fonts' atlas is made at once, not at the
/// first frame, and the bold font's letters are copied for the signs in the world.
class ImGuiLayer {
 public:
  ImGuiLayer(SDL_Window* window, void* glContext, const Theme::Fonts& fonts, Log& log);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Starts a frame; the list to draw the UI into, in window coordinates.
  ImDrawList& begin();
  /// Draws the frame's lists over whatever is in the back buffer.
  void end();
  /// The UI fonts, large enough to stay sharp when scaled down; null for ImGui's own.
  ImFont* font() const { return font_; }
  ImFont* bold() const { return bold_ ? bold_ : font_; }
  /// The bold font's letters for the signs, in its atlas's texture.
  const SignFont& signFont() const { return signFont_; }
  /// Whether the icons' glyphs are in the fonts.
  bool icons() const { return icons_; }

 private:
  ImFont* load(const std::string& file, const Theme::Fonts& fonts, Log& log);

  ImFont* font_ = nullptr;
  ImFont* bold_ = nullptr;
  bool icons_ = false;
  SignFont signFont_;
};

}  // namespace fb
