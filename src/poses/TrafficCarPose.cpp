#include "poses/TrafficCarPose.h"

#include <algorithm>

#include "engine/Engine.h"
#include "poses/ModelPoseOf.h"
#include "poses/WheelPose.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"

namespace fb {

namespace {
// Slowing by more than this (m/s2) shows on the brake lamps; gentler is letting off the gas.
constexpr float kBrakingDeceleration = 0.5f;
// Slower than this (m/s) on its lane, a car is waiting with its foot on the brake.
constexpr float kWaiting = 0.3f;

const TrafficCar* drivenAs(const GameObject* car) {
  const TrafficSimulation* traffic = TrafficSystem::simulation();
  if (!traffic || !car) return nullptr;
  for (const TrafficCar& driven : traffic->cars()) {
    if (driven.vehicle.get() == car) return &driven;
  }
  return nullptr;
}
}  // namespace

void TrafficCarPose::onFixedStep() {
  const TrafficCar* driven = drivenAs(car.get());
  const float speed = driven ? driven->speed : 0.0f;
  const float dt = static_cast<float>(Engine::kFixedStep);
  const bool slowing = lastSpeed_ - speed > kBrakingDeceleration * dt;
  lastSpeed_ = speed;
  rolled_ += speed * dt / std::max(wheelRadius, 0.05f);
  ModelPose& pose = modelPoseOf(gameObject());
  WheelPose::set(pose, {rolled_, rolled_, rolled_, rolled_}, 0.0f);
  pose.light("lamp_head", driven != nullptr);
  pose.light("lamp_brake", driven && (slowing || speed < kWaiting));
  pose.light("lamp_reverse", false);
}

}  // namespace fb
