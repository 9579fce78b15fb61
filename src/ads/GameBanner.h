#pragma once

#include "engine/Component.h"

namespace fb {

/// On a panel that shows the standard banner, and the rectangle banner too where `isGamePlay`.
class GameBanner : public Behaviour<GameBanner> {
 public:
  static ClassInfo describe() { return ClassInfo("GameBanner"); }

  bool isGamePlay = false;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
