#pragma once

namespace fb {

/// A bus's stat bars, each a fill from 0 to 1 (the names are the garage's own).
struct InventoryItemStats {
  float Damage = 0.0f;      // bar 0
  float Recoil = 0.0f;      // bar 1
  float MagClip = 0.0f;     // bar 2
  float RateOfFire = 0.0f;  // not shown
};

}  // namespace fb
