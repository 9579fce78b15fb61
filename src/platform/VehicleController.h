#pragma once

#include "platform/Component.h"

namespace fb {

class RigidBody;

/// The on-screen driving controls a phone player chooses between.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2 };

/// Drives a vehicle. The game stops its engine, reads the current instance's rigid body and reads
/// and sets the control scheme, which is the controller's own setting.
class VehicleController : public Behaviour<VehicleController> {
 public:
  static ClassInfo describe() { return ClassInfo("VehicleController"); }

  /// The controller of the vehicle created last, while it lives.
  static VehicleController* current();
  static int mobileController();
  static void setMobileController(int scheme);

  RigidBody* rigidBody() const;
  void stopEngine() { engineRunning_ = false; }
  bool engineRunning() const { return engineRunning_; }

  void onCreate() override;

 private:
  bool engineRunning_ = true;
};

}  // namespace fb
