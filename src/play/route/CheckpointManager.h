#pragma once

#include "engine/Component.h"

namespace fb {

/// A marker component some scenes carry; it has no behaviour.
class CheckpointManager : public Behaviour<CheckpointManager> {
 public:
  static ClassInfo describe() { return ClassInfo("CheckpointManager"); }
};

}  // namespace fb
