#pragma once

#include <algorithm>
#include <string>

#include "engine/Component.h"

namespace fb {

/// A UI image: a sprite (by name) drawn with a fill amount from 0 to 1.
class Image : public Behaviour<Image> {
 public:
  static ClassInfo describe() { return ClassInfo("Image"); }
  std::string sprite;
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace fb
