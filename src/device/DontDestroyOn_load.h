#pragma once

#include "engine/Component.h"

namespace fb {

/// Keeps its object alive across scene loads from its first frame on.
class DontDestroyOn_load : public Behaviour<DontDestroyOn_load> {
 public:
  static ClassInfo describe() { return ClassInfo("DontDestroyOn_load"); }

  void onFirstFrame() override;
};

}  // namespace fb
