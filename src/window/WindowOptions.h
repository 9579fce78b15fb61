#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace fb {

/// How the game's window opens.
struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Waits for the display's refresh on every swap.
  bool vsync = true;
  /// The most frames a second, kept by waiting when the swap does not (no vsync, offscreen).
  int frameCap = 60;
  std::string title = "Farebox";
  /// The folder of the models the scenes' looks name (`data/models`).
  std::filesystem::path models = "models";
  /// The folder of the UI's theme and captions (`data/ui`).
  std::filesystem::path ui = "ui";
  /// When the program started, for the start-up times the window logs.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

}  // namespace fb
