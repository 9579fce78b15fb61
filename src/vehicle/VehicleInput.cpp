/*
 * Keeps the controls and the signals together in one struct among the running engine's statics;
 * each getter returns a copy and each setter replaces only its own half.
 */
#include "vehicle/VehicleInput.h"

#include "engine/Engine.h"

namespace fb {

namespace {
struct HeldInput {
  DriveInput input;
  BusSignals signals;
};
}  // namespace

DriveInput VehicleInput::current() {
  return Engine::current().statics().get<HeldInput>().input;
}

void VehicleInput::set(const DriveInput& input) {
  Engine::current().statics().get<HeldInput>().input = input.clamped();
}

BusSignals VehicleInput::signals() {
  return Engine::current().statics().get<HeldInput>().signals;
}

void VehicleInput::setSignals(const BusSignals& signals) {
  Engine::current().statics().get<HeldInput>().signals = signals;
}

}  // namespace fb
