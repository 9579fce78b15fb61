#include "poses/WheelPose.h"

#include <glm/gtc/quaternion.hpp>

#include "look/ModelPose.h"

namespace fb {

namespace {
constexpr glm::vec3 kAxle{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

struct Wheel {
  const char* node;
  std::size_t index;  // into `rolled`
  bool steers;
};
constexpr Wheel kWheels[] = {
    {"Wheel_FL", 0, true},  {"Wheel_FR", 1, true},  {"Wheel_RL", 2, false},
    {"Wheel_RR", 3, false}, {"Wheel_ML", 2, false}, {"Wheel_MR", 3, false},
};
}  // namespace

// Rolling forwards turns the top of the wheel towards the front: a positive turn about +X.
void WheelPose::set(ModelPose& pose, const std::array<float, 4>& rolled, float steer) {
  const glm::quat steering = glm::angleAxis(steer, kUp);
  for (const Wheel& w : kWheels) {
    glm::quat roll = glm::angleAxis(rolled[w.index], kAxle);
    pose.turn(w.node, w.steers ? steering * roll : roll);
  }
}

}  // namespace fb
