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
  /// Opens as the save store's display settings say (`DisplaySettings`), these being the
  /// fallback; false when the command line chose how the window shows.
  bool storedDisplay = true;
  std::string title = "Farebox";
  /// The folder of the models the scenes' looks name (`data/models`).
  std::filesystem::path models = "models";
  /// The folder of the UI's pictures (`data/ui/pictures`, `UiPictures`).
  std::filesystem::path pictures = "pictures";
  /// The folder of the UI's theme and captions (`data/ui`).
  std::filesystem::path ui = "ui";
  /// When the program started, for the start-up times the window logs.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

}  // namespace fb
