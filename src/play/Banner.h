#pragma once

#include "engine/Component.h"

namespace fb {

/// On a panel where the player meets banners: while the panel shows, so do both banners, and an
/// interstitial comes with it unless the player is on the way out of the level.
class Banner : public Behaviour<Banner> {
 public:
  static ClassInfo describe() { return ClassInfo("Banner"); }

  /// Whether showing the panel also shows an interstitial (in a level, the level decides).
  bool isShowInterAd = false;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
