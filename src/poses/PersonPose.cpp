#include "poses/PersonPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "poses/ModelPoseOf.h"

namespace fb {

namespace {
constexpr glm::vec3 kSideways{1.0f, 0.0f, 0.0f};
constexpr float kTwoPi = 6.28318530718f;
// A step's length: a full cycle of the legs covers two of them.
constexpr float kStride = 0.7f;
// The legs' and arms' swing either way at a brisk walk (2 m/s) and above, in degrees.
constexpr float kLegSwing = 28.0f;
constexpr float kArmSwing = 22.0f;
constexpr float kBriskWalk = 2.0f;
// Seated: thighs forward, nearly level; hands in the lap.
constexpr float kSeatedLegs = -85.0f;
constexpr float kSeatedArms = -25.0f;
// Slower than this the figure stands; a jump longer than this in one frame is a move by the
// game (onto the bus), not a walk.
constexpr float kStill = 0.1f;
constexpr float kJump = 1.5f;

glm::quat swing(float degrees) {
  return glm::angleAxis(glm::radians(degrees), kSideways);
}
}  // namespace

void PersonPose::onFrame() {
  const float dt = Engine::current().clock().deltaTime();
  measure(dt);
  if (seated) {
    sit();
  } else {
    walk(dt);
  }
}

// Over the ground only: a figure climbing the bus's steps walks as on the flat.
void PersonPose::measure(float dt) {
  const glm::vec3 at = transform().position();
  const glm::vec2 moved(at.x - last_.x, at.z - last_.z);
  const float distance = glm::length(moved);
  if (seen_ && dt > 0.0f) speed_ = distance > kJump ? 0.0f : distance / dt;
  last_ = at;
  seen_ = true;
}

void PersonPose::sit() {
  ModelPose& pose = modelPoseOf(gameObject());
  for (const char* leg : {"Leg_L", "Leg_R"}) pose.turn(leg, swing(kSeatedLegs));
  for (const char* arm : {"Arm_L", "Arm_R"}) pose.turn(arm, swing(kSeatedArms));
}

// A positive turn about X swings a limb's end backwards. The left leg leads with the right arm.
void PersonPose::walk(float dt) {
  const bool walking = speed_ > kStill;
  phase_ = walking ? std::fmod(phase_ + kTwoPi * speed_ * dt / (2.0f * kStride), kTwoPi) : 0.0f;
  const float reach = walking ? std::min(1.0f, speed_ / kBriskWalk) : 0.0f;
  const float s = std::sin(phase_) * reach;
  ModelPose& pose = modelPoseOf(gameObject());
  pose.turn("Leg_L", swing(-kLegSwing * s));
  pose.turn("Leg_R", swing(kLegSwing * s));
  pose.turn("Arm_L", swing(kArmSwing * s));
  pose.turn("Arm_R", swing(-kArmSwing * s));
}

}  // namespace fb
