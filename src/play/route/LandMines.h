#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// A land mine. Its ground collider, tagged "Landmine", sits on this component's object; the
/// vehicle controller's ground check calls LandMineBlast by name when a wheel rolls over it.
class LandMines : public Behaviour<LandMines> {
 public:
  static ClassInfo describe();

  Ref<GameObject> landMineObject;
  Ref<GameObject> explosionLandmineParticle;

  void LandMineBlast();
  void DeactivateMine();
};

}  // namespace fb
