#pragma once

#include "engine/Component.h"

namespace fb {

/// Keeps the `Text` on its object at the store's coin balance while enabled: set when enabled
/// and again at every change of the balance, so a reward paid behind a panel is shown at once.
class CoinBalanceText : public Behaviour<CoinBalanceText> {
 public:
  static ClassInfo describe() { return ClassInfo("CoinBalanceText"); }

  void onEnable() override;
  void onDisable() override;

 private:
  void show();
  int subscription_ = 0;
};

}  // namespace fb
