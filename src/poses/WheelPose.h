#pragma once

#include <array>

namespace fb {

class ModelPose;

/// Turns a vehicle model's wheels (`Wheel_FL`, `Wheel_FR`, `Wheel_RL`, `Wheel_RR`, and a middle
/// axle's `Wheel_ML`, `Wheel_MR`, which roll as the rear ones): each about its axle by how far
/// it has rolled, the front pair also about the vertical by the steering.
class WheelPose {
 public:
  /// `rolled`: radians per wheel (front left, front right, rear left, rear right), growing
  /// forwards; `steer`: radians, positive to the right.
  static void set(ModelPose& pose, const std::array<float, 4>& rolled, float steer);
};

}  // namespace fb
