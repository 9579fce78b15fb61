#include "vehicle/VehicleInput.h"

#include "engine/Engine.h"

namespace fb {

namespace {
struct HeldInput {
  DriveInput input;
};
}  // namespace

DriveInput VehicleInput::current() {
  return Engine::current().statics().get<HeldInput>().input;
}

void VehicleInput::set(const DriveInput& input) {
  Engine::current().statics().get<HeldInput>().input = input.clamped();
}

}  // namespace fb
