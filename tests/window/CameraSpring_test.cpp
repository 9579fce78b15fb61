// The chase camera's spring: it settles on a still target without passing it, and a moving
// target is followed along the same path at 30 frames a second as at 120.

#include "window/CameraSpring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fb {
namespace {

constexpr float kRate = 4.5f;

TEST(CameraSpring, SettlesOnAStillTargetWithoutPassingIt) {
  for (float fps : {30.0f, 60.0f, 144.0f}) {
    CameraSpring spring(kRate);
    spring.reset({10.0f, 0.0f, -4.0f});
    glm::vec3 target(0.0f, 2.0f, 0.0f);
    glm::vec3 start = spring.position() - target;
    float last = glm::length(start);
    for (int frame = 0; frame < static_cast<int>(3.0f * fps); ++frame) {
      spring.follow(target, glm::vec3(0.0f), 1.0f / fps);
      glm::vec3 offset = spring.position() - target;
      ASSERT_GE(glm::dot(offset, start), 0.0f) << "passed the target at " << fps << " fps";
      ASSERT_LE(glm::length(offset), last + 1e-5f) << "moved away at " << fps << " fps";
      last = glm::length(offset);
    }
    EXPECT_LT(last, 0.01f) << "settled within 3 s at " << fps << " fps";
  }
}

// A bus's path: standing, then pulling away to 50 km/h, then weaving from side to side.
glm::vec3 busAt(float t) {
  float x = t < 0.5f ? 0.0f : 0.5f * 4.0f * (t - 0.5f) * (t - 0.5f);
  if (t > 4.0f) x = 0.5f * 4.0f * 3.5f * 3.5f + 14.0f * (t - 4.0f);
  float z = t > 4.0f ? 3.0f * std::sin(1.5f * (t - 4.0f)) : 0.0f;
  return {x, 0.0f, z};
}

glm::vec3 busVelocity(float t) {
  float h = 1e-3f;
  return (busAt(t + h) - busAt(t - h)) / (2.0f * h);
}

// Where the spring is at each 1/30 s, stepping `perStep` frames each.
std::vector<glm::vec3> followed(int perStep) {
  CameraSpring spring(kRate);
  spring.reset(busAt(0.0f) + glm::vec3(-17.0f, 6.0f, 0.0f));
  std::vector<glm::vec3> out;
  float dt = 1.0f / (30.0f * static_cast<float>(perStep));
  for (int frame = 1; frame <= 8 * 30 * perStep; ++frame) {
    float t = static_cast<float>(frame) * dt;
    spring.follow(busAt(t) + glm::vec3(-17.0f, 6.0f, 0.0f), busVelocity(t), dt);
    if (frame % perStep == 0) out.push_back(spring.position());
  }
  return out;
}

TEST(CameraSpring, FollowsTheSamePathAt30And120FramesASecond) {
  std::vector<glm::vec3> slow = followed(1);
  std::vector<glm::vec3> fast = followed(4);
  ASSERT_EQ(slow.size(), fast.size());
  float worst = 0.0f;
  for (std::size_t i = 0; i < slow.size(); ++i) {
    worst = std::max(worst, glm::distance(slow[i], fast[i]));
  }
  // The bus covers 47 cm in a frame at 30 fps; the two paths stay within 5 cm of each other.
  EXPECT_LT(worst, 0.05f);
}

TEST(CameraSpring, ToldTheTargetsVelocityItKeepsUpWithASteadyTarget) {
  CameraSpring spring(kRate);
  spring.reset({0.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f});
  for (int frame = 1; frame <= 120; ++frame) {
    float t = static_cast<float>(frame) / 60.0f;
    spring.follow({14.0f * t, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f}, 1.0f / 60.0f);
  }
  EXPECT_NEAR(spring.position().x, 28.0f, 1e-3f) << "no lag at a steady 50 km/h";
}

}  // namespace
}  // namespace fb
