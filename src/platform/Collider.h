#pragma once

#include "platform/Component.h"

namespace fb {

/// A collision shape, or a trigger volume when `isTrigger`. Disabled, or on an inactive object,
/// it raises nothing.
class Collider : public Behaviour<Collider> {
 public:
  static ClassInfo describe() { return ClassInfo("Collider"); }
  bool isTrigger = false;
};

}  // namespace fb
