/*
 * Stores the clamped value before raising, so a listener calling `value()` reads the new one.
 */
#include "ui/Slider.h"

#include <algorithm>

namespace fb {

void Slider::setValue(float v) {
  float clamped = std::clamp(v, minValue, maxValue);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.raise(value_);
}

}  // namespace fb
