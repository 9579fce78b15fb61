#pragma once

struct ImDrawList;
struct ImFont;
struct SDL_Window;

namespace fb {

/// Dear ImGui on the window: its context, the SDL and OpenGL 3 back ends and the UI font. Only
/// its draw lists are used; nothing is saved to an ini file.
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

 private:
  ImFont* font_ = nullptr;
};

}  // namespace fb
