#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "vehicle/EngineState.h"
#include "vehicle/Powertrain.h"
#include "vehicle/VehicleTuning.h"
#include "vehicle/WheelContact.h"

class btRaycastVehicle;

namespace fb {

class RigidBody;
struct BodyLink;
struct DriveCommand;
class VehicleRaycaster;

/// The on-screen driving controls a phone player chooses between.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2 };

/// Drives a vehicle: a Bullet raycast vehicle on the object's rigid body, four wheels at the
/// corners of its footprint, steered by the front pair and driven by the rear, following the
/// player's controls (`VehicleInput`) on every physics step. The game stops its engine, reads
/// the current instance's rigid body and reads and sets the control scheme, which is the
/// controller's own setting. On every physics step it checks its wheels against the ground: a
/// wheel on a collider tagged "Landmine" sets the mine off through the operation
/// "LandMineBlast" of that collider's object.
///
/// The object's origin is on the ground at the middle of the vehicle: the wheels are placed so
/// that the springs, loaded, hold it there. Without a body taking part in the physics (no
/// collider, or switched off) it leaves `wheels` as they are and only checks them; a frozen
/// (kinematic) body stays where it is put.
class VehicleController : public Behaviour<VehicleController> {
 public:
  static ClassInfo describe() { return ClassInfo("VehicleController").onePerObject(); }

  VehicleController();
  /// A copy drives the same way; it makes its own vehicle on its own body.
  VehicleController(const VehicleController& other);
  VehicleController& operator=(const VehicleController&) = delete;
  ~VehicleController() override;

  /// The controller of the vehicle created last, while it lives.
  static VehicleController* current();
  static int mobileController();
  static void setMobileController(int scheme);

  static constexpr std::size_t kWheels = 4;  // front left, front right, rear left, rear right

  /// One entry per wheel, filled by the physics before each step.
  std::vector<WheelContact> wheels;
  /// How this vehicle drives: the bus data file's settings for it.
  VehicleTuning tuning;

  RigidBody* rigidBody() const;
  /// No more throttle: the engine is off, the bus still brakes, steers and rolls.
  void stopEngine() { engineRunning_ = false; }
  bool engineRunning() const { return engineRunning_; }
  /// Whether every wheel stood on the ground at the last physics step.
  bool grounded() const { return grounded_; }
  /// What the wheels did at the last physics step: the front wheels' angle (radians, positive to
  /// the right), whether the driver braked and whether the engine pulled backwards.
  float steerAngle() const { return steerAngle_; }
  bool braking() const { return braking_; }
  bool reversing() const { return reversing_; }
  /// The engine and gearbox at the last physics step.
  const EngineState& engine() const { return powertrain_.state(); }

  void onCreate() override;
  void onFixedStep() override;

 private:
  static void callOn(GameObject& object, std::string_view operation);

  void drive(RigidBody& body);
  void build(const BodyLink& link, const RigidBody& body);
  void apply(const DriveCommand& command);
  void applyGrip(float handbrake);
  void pitch(float speed);
  float forwardSpeed() const;
  void readWheels();
  void checkGround();

  bool engineRunning_ = true;
  bool grounded_ = true;
  std::unique_ptr<VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  std::uint64_t serial_ = 0;  // of the body the vehicle was made on
  float steerAngle_ = 0.0f;
  float lastSpeed_ = 0.0f;
  float centreHeight_ = 0.0f;  // of the centre of mass above the road
  bool braking_ = false;
  bool reversing_ = false;
  Powertrain powertrain_;
};

}  // namespace fb
