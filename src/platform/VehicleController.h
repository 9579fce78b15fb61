#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/VehicleTuning.h"
#include "platform/WheelContact.h"

namespace fb {

class RigidBody;

/// The on-screen driving controls a phone player chooses between.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2 };

/// Drives a vehicle. The game stops its engine, reads the current instance's rigid body and reads
/// and sets the control scheme, which is the controller's own setting. On every physics step it
/// checks its wheels against the ground: a wheel on a collider tagged "Landmine" sets the mine
/// off through the operation "LandMineBlast" of that collider's object.
class VehicleController : public Behaviour<VehicleController> {
 public:
  static ClassInfo describe() { return ClassInfo("VehicleController"); }

  /// The controller of the vehicle created last, while it lives.
  static VehicleController* current();
  static int mobileController();
  static void setMobileController(int scheme);

  /// One entry per wheel, filled by the physics before each step.
  std::vector<WheelContact> wheels;
  /// How this vehicle drives: the bus data file's settings for it.
  VehicleTuning tuning;

  RigidBody* rigidBody() const;
  void stopEngine() { engineRunning_ = false; }
  bool engineRunning() const { return engineRunning_; }
  /// Whether every wheel stood on the ground at the last physics step.
  bool grounded() const { return grounded_; }

  void onCreate() override;
  void onFixedStep() override;

 private:
  static void callOn(GameObject& object, std::string_view operation);

  bool engineRunning_ = true;
  bool grounded_ = true;
};

}  // namespace fb
