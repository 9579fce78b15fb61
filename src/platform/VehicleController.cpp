#include "platform/VehicleController.h"

#include "platform/GameObject.h"
#include "platform/Published.h"
#include "platform/RigidBody.h"

namespace fb {

namespace {
struct VehicleSettings {
  int mobileController = static_cast<int>(MobileController::TouchScreen);
};

// The physics reports no contact with a hidden or switched-off collider.
bool isLandmine(const Collider* ground) {
  return ground && ground->isActiveAndEnabled() && ground->gameObject().compareTag("Landmine");
}
}  // namespace

VehicleController* VehicleController::current() {
  return published<VehicleController>().get();
}

int VehicleController::mobileController() {
  return Engine::current().statics().get<VehicleSettings>().mobileController;
}

void VehicleController::setMobileController(int scheme) {
  Engine::current().statics().get<VehicleSettings>().mobileController = scheme;
}

RigidBody* VehicleController::rigidBody() const {
  return gameObject().getComponent<RigidBody>();
}

void VehicleController::onCreate() {
  published<VehicleController>().publish(this);
}

void VehicleController::onFixedStep() {
  grounded_ = true;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    // A copy: the mine's operation may reach back into this vehicle.
    WheelContact wheel = wheels[i];
    if (!wheel.grounded) {
      grounded_ = false;
      continue;
    }
    Collider* ground = wheel.ground.get();
    if (isLandmine(ground)) callOn(ground->gameObject(), "LandMineBlast");
  }
}

// By name, as the vehicle package calls into the game: platform code never includes game code.
void VehicleController::callOn(GameObject& object, std::string_view operation) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (const Operation* op = c.classInfo().find(operation)) op->call(c, OpArg{});
  }
}

}  // namespace fb
