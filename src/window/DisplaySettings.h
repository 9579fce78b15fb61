#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace fb {

class Log;
class PrefStore;
struct WindowOptions;

/// How the window shows, as the player set it on the settings screen and the save store keeps
/// it: the windowed size, full screen, vsync and the frame cap.
struct DisplaySettings {
  static constexpr const char* kWidthKey = "display.width";
  static constexpr const char* kHeightKey = "display.height";
  static constexpr const char* kFullscreenKey = "display.fullscreen";
  static constexpr const char* kVsyncKey = "display.vsync";
  static constexpr const char* kFrameCapKey = "display.frameCap";
  /// The sizes and caps the settings screen offers, in the order a click steps through them.
  static constexpr std::array<glm::ivec2, 5> kSizes{
      {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
  static constexpr std::array<int, 5> kFrameCaps{30, 60, 120, 144, 0};
  /// The smallest and largest window a stored size may ask for.
  static constexpr glm::ivec2 kSmallest{640, 480};
  static constexpr glm::ivec2 kLargest{7680, 4320};
  static constexpr int kMostFrames = 1000;

  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool vsync = true;
  /// Frames a second at most; 0 for no cap.
  int frameCap = 60;

  /// What the window opens with when nothing is stored.
  static DisplaySettings of(const WindowOptions& options);
  /// The stored settings over `fallback`: each value missing keeps the fallback's, each one of
  /// the wrong type or out of range too, with a log line naming the key.
  static DisplaySettings load(const PrefStore& store, const DisplaySettings& fallback, Log& log);
  void save(PrefStore& store) const;
  /// Onto the options a window opens with.
  void applyTo(WindowOptions& options) const;

  /// `1280 x 720`, `60`, `No cap`: the values as a player reads them.
  static std::string sizeText(glm::ivec2 size);
  static std::string frameCapText(int cap);
};

}  // namespace fb
