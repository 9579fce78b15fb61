#pragma once

#include <vector>

#include "engine/Component.h"

namespace fb {

/// Marks a route target on the HUD's navigation canvas while it is active and enabled.
class NavigationMarker : public Behaviour<NavigationMarker> {
 public:
  static ClassInfo describe() { return ClassInfo("NavigationMarker"); }

  /// The markers shown now, in the order they were shown.
  static std::vector<NavigationMarker*> shown();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
