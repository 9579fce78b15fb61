#pragma once

#include "engine/Component.h"

namespace fb {

/// Hides its object `_timeDelay` seconds after each time it is shown.
class DeactivateObject : public Behaviour<DeactivateObject> {
 public:
  static ClassInfo describe();

  float _timeDelay = 1.0f;

  void onEnable() override;

 private:
  Sequence hideAfter(float delay);
};

}  // namespace fb
