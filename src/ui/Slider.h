#pragma once

#include "engine/Component.h"
#include "engine/Listener.h"

namespace fb {

/// A UI slider; setting a different value raises onValueChanged with it.
class Slider : public Behaviour<Slider> {
 public:
  static ClassInfo describe() { return ClassInfo("Slider"); }

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool interactable = true;
  Listeners<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);

 private:
  float value_ = 0.0f;
};

}  // namespace fb
