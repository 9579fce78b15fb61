#pragma once

#include <string>

#include "engine/Component.h"

namespace fb {

/// A UI text.
class Text : public Behaviour<Text> {
 public:
  static ClassInfo describe() { return ClassInfo("Text"); }
  std::string text;
};

}  // namespace fb
