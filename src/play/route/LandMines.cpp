#include "play/route/LandMines.h"

#include "play/route/RouteKit.h"

namespace fb {

ClassInfo LandMines::describe() {
  return ClassInfo("LandMines")
      .op("LandMineBlast", &LandMines::LandMineBlast)
      .op("DeactivateMine", &LandMines::DeactivateMine);
}

// Every blast schedules its own hiding: a wheel that stays on the mine sets it off on every
// physics step, and the first of those hides it.
void LandMines::LandMineBlast() {
  RouteKit::setActive(explosionLandmineParticle, true);
  invoke("DeactivateMine", 2.0);
}

void LandMines::DeactivateMine() {
  RouteKit::setActive(landMineObject, false);
}

}  // namespace fb
