#pragma once

#include "engine/Component.h"

namespace fb {

/// Ad requests for UI buttons (and scripts): an interstitial, the standard banner, hiding it.
class AdCallManager : public Behaviour<AdCallManager> {
 public:
  static ClassInfo describe();

  void AdInterstitial();
  void AdBanner();
  void AdHideBanner();
};

}  // namespace fb
