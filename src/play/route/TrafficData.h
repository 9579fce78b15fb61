#pragma once

#include "engine/Component.h"

namespace fb {

/// A marker component some scenes carry; it has no behaviour.
class TrafficData : public Behaviour<TrafficData> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficData"); }
};

}  // namespace fb
