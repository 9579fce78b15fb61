#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// Poses a traffic car's model (on this object, a child of the car) on every physics step from
/// how the traffic drives the car: the wheels roll with its speed, the brake lamps light while
/// it slows down or waits stopped on its lane, the headlamps always. A car the traffic is not
/// driving stands with its lamps dark.
class TrafficCarPose : public Behaviour<TrafficCarPose> {
 public:
  static ClassInfo describe() { return ClassInfo("TrafficCarPose"); }

  /// The car the traffic drives.
  Ref<GameObject> car;
  /// Of the model's wheels, in metres.
  float wheelRadius = 0.32f;

  void onFixedStep() override;

 private:
  float rolled_ = 0.0f;
  float lastSpeed_ = 0.0f;
};

}  // namespace fb
