#include "platform/VehicleController.h"

#include "platform/GameObject.h"
#include "platform/Published.h"
#include "platform/RigidBody.h"

namespace fb {

namespace {
struct VehicleSettings {
  int mobileController = static_cast<int>(MobileController::TouchScreen);
};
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

}  // namespace fb
