#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Text.h"

namespace fb {

/// The on-screen frame-rate counter: smooths the real frame time (unaffected by the time scale)
/// by a tenth each frame and shows "FPS: N", N being its reciprocal rounded up. Kept alive
/// across scene loads.
class FPSDisplay : public Behaviour<FPSDisplay> {
 public:
  static ClassInfo describe() { return ClassInfo("FPSDisplay"); }

  /// Where the counter is shown; without one only the smoothed time is kept.
  Ref<Text> fpsText;

  void onCreate() override;
  void onFrame() override;

 private:
  float deltaTime = 0.0f;
};

}  // namespace fb
