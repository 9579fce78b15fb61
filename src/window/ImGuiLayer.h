#pragma once

#include "window/SignFont.h"

struct ImDrawList;
struct ImFont;
struct SDL_Window;

namespace fb {

/// Dear ImGui on the window: its context, the SDL and OpenGL 3 back ends and the UI font. Only
/// its draw lists are used; nothing is saved to an ini file. The font's atlas is made at once,
/// not at the first frame, and its letters are copied for the signs in the world.
class ImGuiLayer {
 public:
  ImGuiLayer(SDL_Window* window, void* glContext);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Starts a frame; the list to draw the UI into, in window coordinates.
  ImDrawList& begin();
  /// Draws the frame's lists over whatever is in the back buffer.
  void end();
  /// The UI font, large enough to stay sharp when scaled down; null for ImGui's own.
  ImFont* font() const { return font_; }
  /// The same font's letters for the signs, in its atlas's texture.
  const SignFont& signFont() const { return signFont_; }

 private:
  ImFont* font_ = nullptr;
  SignFont signFont_;
};

}  // namespace fb
