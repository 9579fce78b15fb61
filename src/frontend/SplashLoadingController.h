#pragma once

#include "engine/Component.h"

namespace fb {

/// The splash timer: the main menu follows after `TimeToLoad` seconds.
class SplashLoadingController : public Behaviour<SplashLoadingController> {
 public:
  static ClassInfo describe();

  float TimeToLoad = 2.0f;

  /// Loads the scene at position 1 of the scene list, the main menu.
  void LoadScene();

  void onFirstFrame() override;
};

}  // namespace fb
