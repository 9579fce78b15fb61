#pragma once

#include <string>
#include <vector>

#include "scenes/SceneKit.h"

namespace fb {

class LoadingController;

/// The loading screen of a scene: its own canvas over every other, and a full-screen
/// `LoadingPanel` that shows "Loading...", a bar filling as the wait passes and one of `tips`,
/// and takes every tap while the next scene loads, so a second tap on Play, Next, Restart or
/// Home reaches nothing beneath it.
class LoadingScreen {
 public:
  static LoadingController& build(SceneKit& kit, const std::vector<std::string>& tips);
};

}  // namespace fb
