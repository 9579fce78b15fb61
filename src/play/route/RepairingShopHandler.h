#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "look/Animator.h"

namespace fb {

/// A repair shop: its welding mechanics and the effects shown during a repair. Placed on the
/// shop's volume or an ancestor of it.
class RepairingShopHandler : public Behaviour<RepairingShopHandler> {
 public:
  static ClassInfo describe();

  /// Each has the boolean parameter "isWelding".
  std::vector<Ref<Animator>> MechanicAnimators;
  std::vector<Ref<GameObject>> RepairShopParticles;
  std::vector<Ref<GameObject>> ObjectsToDeactivate;
};

}  // namespace fb
