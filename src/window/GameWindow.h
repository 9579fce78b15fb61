#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "window/WindowOptions.h"

struct SDL_Window;

namespace fb {

class Log;

/// The desktop window with its OpenGL 3.3 core context. SDL's video is started with it and shut
/// down after it.
class GameWindow {
 public:
  /// nullptr, with the reason in the log, when there is no display or no OpenGL 3.3.
  static std::unique_ptr<GameWindow> open(const WindowOptions& options, Log& log);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  void* glContext() const { return context_; }
  /// Pixels of the back buffer (the window's size on most displays).
  glm::ivec2 drawableSize() const;
  bool fullscreen() const;
  void setFullscreen(bool on);
  /// The windowed size, in window pixels (kept for when full screen ends).
  void setSize(glm::ivec2 size);
  /// Waits for the display's refresh on every swap, or not.
  void setVsync(bool on);
  void swap();
  /// The video driver SDL took ("x11", "wayland", "offscreen").
  std::string driver() const;

 private:
  GameWindow(SDL_Window* window, void* context)
      : window_(window), context_(context), offscreen_(driver() == "offscreen") {}

  SDL_Window* window_;
  void* context_;
  bool offscreen_;
  /// The offscreen driver's last frame, not yet drawn (a GLsync).
  void* inFlight_ = nullptr;
};

}  // namespace fb
