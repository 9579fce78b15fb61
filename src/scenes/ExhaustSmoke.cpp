/*
 * Each frame, turns the bus's engine state and the shared driving input into the strength of its
 * exhaust emitter.
 */
#include "scenes/ExhaustSmoke.h"

#include <cmath>

#include "look/Emitter.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {

void ExhaustSmoke::onFrame() {
  Emitter* e = exhaust.get();
  if (!e) return;
  const VehicleController* v = engine.get();
  const float throttle = std::abs(VehicleInput::current().throttle);
  // Half throttle gives 0.2 + 0.8 * 0.5 = 0.6.
  e->strength = v && v->engineRunning() ? kIdle + (1.0f - kIdle) * throttle : 0.0f;
}

}  // namespace fb
