/*
 * Checks that a pose keeps one entry for a name however often it is set, the newest setting
 * winning, and that a name not yet set has no turn and a glowing lamp.
 */
#include "look/ModelPose.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(ModelPose, ATurnSetEveryFrameKeepsOneEntryAndItsLatestValue) {
  ModelPose pose;
  for (int frame = 0; frame < 100; ++frame) {
    // The last frame is 99, so the angle left is 0.01 * 99 = 0.99 radians.
    pose.turn("Wheel_FL", glm::angleAxis(0.01f * frame, glm::vec3(1, 0, 0)));
  }
  pose.turn("Door_Front", glm::quat(1, 0, 0, 0), {0.0f, 0.0f, -1.2f});
  ASSERT_EQ(pose.turns().size(), 2u);
  ASSERT_NE(pose.turnOf("Wheel_FL"), nullptr);
  EXPECT_FLOAT_EQ(glm::angle(pose.turnOf("Wheel_FL")->rotation), 0.99f);
  EXPECT_FLOAT_EQ(pose.turnOf("Door_Front")->shift.z, -1.2f);
  EXPECT_EQ(pose.turnOf("Wheel_RR"), nullptr);
}

TEST(ModelPose, ALampGlowsUnlessItsEntrySaysDark) {
  ModelPose pose;
  EXPECT_TRUE(pose.lit("lamp_brake"));
  pose.light("lamp_brake", false);
  pose.light("lamp_brake", false);
  EXPECT_FALSE(pose.lit("lamp_brake"));
  pose.light("lamp_brake", true);
  EXPECT_TRUE(pose.lit("lamp_brake"));
  EXPECT_EQ(pose.lamps().size(), 1u);
}

}  // namespace
}  // namespace fb
