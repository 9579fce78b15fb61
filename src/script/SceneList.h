#pragma once

#include <string>

namespace fb {

class SceneManager;

/// Says which scenes exist when a run names one that does not.
class SceneList {
 public:
  /// "unknown scene 'NAME'; the scenes are Splash, MainMenu, …"
  static std::string unknown(const SceneManager& scenes, const std::string& name);
};

}  // namespace fb
