#pragma once

#include "engine/Component.h"

namespace fb {

/// The root of a UI layer; drawn while the component is enabled.
class Canvas : public Behaviour<Canvas> {
 public:
  static ClassInfo describe() { return ClassInfo("Canvas"); }
  int sortingOrder = 0;
};

}  // namespace fb
