#include "poses/BusPose.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "look/Atmosphere.h"
#include "look/LampLight.h"
#include "look/NightLamps.h"
#include "poses/ModelPoseOf.h"
#include "poses/WheelPose.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {

namespace {
// Out of the side, then back along it by a door's width: a plug door clearing its opening.
constexpr glm::vec3 kDoorOpen{0.15f, 0.0f, -1.05f};
}  // namespace

void BusPose::onFrame() {
  ModelPose& pose = modelPoseOf(gameObject());
  moveDoors(Engine::current().clock().deltaTime());
  pose.turn("Door_Front", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kDoorOpen * opening_);
  pose.turn("Door_Rear", glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kDoorOpen * opening_);
  lightSignals(pose, VehicleInput::signals(), Engine::current().clock().time());
  const VehicleController* wheels = getComponent<VehicleController>();
  pose.light("lamp_brake", wheels && wheels->braking());
  pose.light("lamp_reverse", wheels && wheels->reversing());
  if (!wheels || wheels->wheels.size() < VehicleController::kWheels) return;
  std::array<float, 4> rolled{};
  for (std::size_t i = 0; i < rolled.size(); ++i) rolled[i] = wheels->wheels[i].rolled;
  WheelPose::set(pose, rolled, wheels->steerAngle());
}

// The headlamps shine when switched on and whenever it is dark, as a driver would have them;
// their light on the road (the bus's LampLight beam) goes with them.
void BusPose::lightSignals(ModelPose& pose, const BusSignals& signals, double time) {
  const bool heads = signals.headlights || dark();
  pose.light("lamp_head", heads);
  if (LampLight* beam = getComponent<LampLight>()) beam->setEnabled(heads);
  const bool flash = std::fmod(time * kFlashHz, 1.0) < 0.5;
  const Indicator side = signals.indicator;
  pose.light("lamp_indicator_left",
             flash && (side == Indicator::Left || side == Indicator::Hazard));
  pose.light("lamp_indicator_right",
             flash && (side == Indicator::Right || side == Indicator::Hazard));
}

bool BusPose::dark() const {
  return Atmosphere::nightIn(gameObject().world()) > NightLamps::kDark;
}

// The last of the two triggers the game set says which way the doors go.
bool BusPose::doorWanted() const {
  const Animator* animator = door.get();
  if (!animator) return false;
  const auto& fired = animator->firedTriggers();
  for (auto it = fired.rbegin(); it != fired.rend(); ++it) {
    if (*it == "Open") return true;
    if (*it == "Close") return false;
  }
  return false;
}

void BusPose::moveDoors(float dt) {
  const float step = dt / std::max(doorTime, 1e-3f);
  opening_ = std::clamp(opening_ + (doorWanted() ? step : -step), 0.0f, 1.0f);
}

}  // namespace fb
