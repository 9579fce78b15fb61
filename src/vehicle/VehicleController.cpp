#include "vehicle/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Published.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "vehicle/Drivetrain.h"
#include "vehicle/RoadGrip.h"
#include "vehicle/VehicleInput.h"
#include "vehicle/VehicleRaycaster.h"

namespace fb {

namespace {
struct VehicleSettings {
  int mobileController = static_cast<int>(MobileController::TouchScreen);
};

// The physics reports no contact with a hidden or switched-off collider.
bool isLandmine(const Collider* ground) {
  return ground && ground->isActiveAndEnabled() && ground->gameObject().compareTag("Landmine");
}

btVector3 bt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}

constexpr float kStep = static_cast<float>(Engine::kFixedStep);
// A spring can take this many times the whole vehicle's weight before it gives: Bullet's
// default (6000 N) would not hold up even a quarter of a bus.
constexpr float kSpringStrength = 4.0f;
constexpr float kCentimetres = 100.0f;
// The handbrake's hold on the rear pair, as a deceleration of the whole vehicle (m/s2): beyond
// any tyre's grip, so the wheels lock.
constexpr float kLockingDeceleration = 30.0f;
// The share of a rear tyre's grip a locked wheel loses.
constexpr float kLockedGripLoss = 0.4f;
// The most acceleration (m/s2) the body pitches for.
constexpr float kMostPitchAcceleration = 10.0f;
// The body's pitch (radians) at which the tuning's added pitch has faded out: a long bus's
// overhangs clear the road by little, and a hard stop must not set its nose on it.
constexpr float kMostAddedPitch = 0.035f;
}  // namespace

VehicleController::VehicleController() = default;

VehicleController::VehicleController(const VehicleController& other)
    : Behaviour(other),
      wheels(other.wheels),
      tuning(other.tuning),
      engineRunning_(other.engineRunning_),
      grounded_(other.grounded_) {}

VehicleController::~VehicleController() = default;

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
  RigidBody* body = rigidBody();
  if (body && body->isActiveAndEnabled()) drive(*body);
  checkGround();
}

// Runs just before the physics step, which moves the body by what the wheels did here. The
// vehicle is not one of Bullet's actions: the body under it may be made anew or taken away.
void VehicleController::drive(RigidBody& body) {
  BodyLink link = Engine::current().service<PhysicsWorld>().link(body);
  if (!link.body) {
    vehicle_.reset();
    return;
  }
  if (!vehicle_ || link.serial != serial_) build(link, body);
  if (body.isKinematic) {
    // Held where it stands: the engine idles.
    powertrain_.pull(0.0f, 0.0f, true, engineRunning_, tuning, kStep);
    lastSpeed_ = 0.0f;
    return;
  }
  const float speed = forwardSpeed();
  pitch(speed);
  apply(Drivetrain::command(VehicleInput::current(), speed, steerAngle_, tuning, body.mass,
                            engineRunning_, powertrain_, kStep));
  raycaster_->begin();
  vehicle_->updateVehicle(kStep);
  readWheels();
}

void VehicleController::build(const BodyLink& link, const RigidBody& body) {
  PhysicsWorld& physics = Engine::current().service<PhysicsWorld>();
  const float gravity = physics.dynamics().getGravity().length();
  btRaycastVehicle::btVehicleTuning springs;
  springs.m_suspensionStiffness = tuning.suspensionStiffness;
  springs.m_suspensionDamping = tuning.suspensionDamping;
  springs.m_suspensionCompression = tuning.suspensionCompression;
  springs.m_frictionSlip = tuning.frictionSlip;
  springs.m_maxSuspensionForce = kSpringStrength * body.mass * gravity;
  // The body's axes are the object's, scaled, with its origin at the centre of mass.
  const glm::vec3 scale = transform().lossyScale();
  springs.m_maxSuspensionTravelCm = tuning.maxTravel * scale.y * kCentimetres;
  const glm::vec3 centre = body.centerOfMass * scale;
  const float radius = tuning.wheelRadius * scale.y;
  const float rest = tuning.suspensionRestLength * scale.y;
  // Loaded evenly, each spring gives this much under its quarter of the weight.
  const float sag = gravity / (static_cast<float>(kWheels) * tuning.suspensionStiffness);
  const float height = radius + rest - sag;

  if (!raycaster_) raycaster_ = std::make_unique<VehicleRaycaster>(physics, gameObject(), kWheels);
  vehicle_ = std::make_unique<btRaycastVehicle>(springs, link.body, raycaster_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
  for (std::size_t i = 0; i < kWheels; ++i) {
    const bool front = i < 2;
    const float side = i % 2 == 0 ? -0.5f : 0.5f;
    glm::vec3 at(side * tuning.track * scale.x, height,
                 (front ? 0.5f : -0.5f) * tuning.wheelBase * scale.z);
    btWheelInfo& wheel = vehicle_->addWheel(bt(at - centre), btVector3(0, -1, 0),
                                            btVector3(-1, 0, 0), rest, radius, springs, front);
    wheel.m_rollInfluence = tuning.rollInfluence;
  }
  wheels.assign(kWheels, WheelContact{});
  serial_ = link.serial;
  steerAngle_ = 0.0f;
  lastSpeed_ = forwardSpeed();
  centreHeight_ = centre.y;
}

// Bullet's brake is the most a wheel may hold back in one step, as an impulse.
void VehicleController::apply(const DriveCommand& command) {
  steerAngle_ = command.steerAngle;
  braking_ = command.braking;
  reversing_ = command.engineForce < 0.0f;
  const float wheelCount = static_cast<float>(kWheels);
  for (int i = 0; i < static_cast<int>(kWheels); ++i) {
    const bool front = i < 2;
    vehicle_->setSteeringValue(front ? command.steerAngle : 0.0f, i);
    vehicle_->applyEngineForce(front ? 0.0f : 0.5f * command.engineForce, i);
    vehicle_->setBrake(command.brakeForce / wheelCount * kStep, i);
  }
  applyGrip(command.handbrake);
}

// The tyres' grip as the weather leaves it; the rear wheels locked: their brake holds more
// than the tyres can, so they slide, and a sliding tyre holds less sideways too, so the rear
// may step out.
void VehicleController::applyGrip(float handbrake) {
  const float grip = tuning.frictionSlip * RoadGrip::current();
  const float hold = vehicle_->getRigidBody()->getMass() * kLockingDeceleration;
  for (int i = 0; i < 2; ++i) vehicle_->getWheelInfo(i).m_frictionSlip = grip;
  for (int i = 2; i < static_cast<int>(kWheels); ++i) {
    btWheelInfo& wheel = vehicle_->getWheelInfo(i);
    wheel.m_frictionSlip = grip * (1.0f - kLockedGripLoss * handbrake);
    if (handbrake > 0.0f) {
      wheel.m_brake = std::max(wheel.m_brake, handbrake * 0.5f * hold * kStep);
    }
  }
}

// The wheels push at the road, below the centre of mass, so the pull lifts the nose and braking
// dips it; the tuning's share beyond the physics' own comes as a torque from the last step's
// acceleration (held to what tyres can give: a crash is no braking).
void VehicleController::pitch(float speed) {
  const float acceleration =
      std::clamp((speed - lastSpeed_) / kStep, -kMostPitchAcceleration, kMostPitchAcceleration);
  lastSpeed_ = speed;
  if (!grounded_) return;
  btRigidBody& body = *vehicle_->getRigidBody();
  const btMatrix3x3& axes = body.getCenterOfMassTransform().getBasis();
  const float lean = std::asin(std::clamp(axes.getColumn(2).y(), -1.0f, 1.0f));
  const float fade = std::clamp(1.0f - std::abs(lean) / kMostAddedPitch, 0.0f, 1.0f);
  const float torque =
      (1.0f - tuning.pitchInfluence) * body.getMass() * acceleration * centreHeight_ * fade;
  body.applyTorqueImpulse(axes.getColumn(0) * (torque * kStep));
}

float VehicleController::forwardSpeed() const {
  return vehicle_->getRigidBody()->getLinearVelocity().dot(vehicle_->getForwardVector());
}

void VehicleController::readWheels() {
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
    wheels[i].grounded = info.m_raycastInfo.m_isInContact;
    wheels[i].ground = wheels[i].grounded ? raycaster_->ground(i) : nullptr;
    wheels[i].rolled = static_cast<float>(info.m_rotation);
  }
}

void VehicleController::checkGround() {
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
    const Operation* op = c.classInfo().find(operation);
    if (!op) continue;
    std::string error;
    if (std::optional<OpCall> call = op->with({}, error)) {
      call->run(c);
    } else {
      Engine::current().log().error("vehicle: " + error);
    }
  }
}

}  // namespace fb
