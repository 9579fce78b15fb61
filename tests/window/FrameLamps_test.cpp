#include "window/FrameLamps.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

LampDraw pool(float x) {
  return LampDraw{{x, 6.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, glm::vec3(1.0f), 10.0f, false};
}

// A pixel sums the beam nearest the eye and the street lamps nearest it, in order, however many
// the scene has; without pools (Low) the beam alone.
TEST(FrameLamps, KeepsTheNearestBeamAndTheNearestPools) {
  DrawList list;
  for (float x : {90.0f, 5.0f, 40.0f, -3.0f, 70.0f, 20.0f, -60.0f, 11.0f, 200.0f}) {
    list.lamps.push_back(pool(x));
  }
  list.lamps.push_back(LampDraw{{0, 1, 30}, {0, 0, 1}, glm::vec3(2.0f), 40.0f, true});
  list.lamps.push_back(LampDraw{{0, 1, 4}, {1, 0, 0}, glm::vec3(3.0f), 42.0f, true});
  FrameLamps lamps;
  lamps.pick(list, glm::vec3(0.0f, 6.0f, 0.0f), true);
  EXPECT_EQ(lamps.beamAt, glm::vec4(0, 1, 4, 42)) << "the nearer bus's";
  EXPECT_EQ(lamps.beamDir, glm::vec3(1, 0, 0));
  EXPECT_EQ(lamps.beamColor, glm::vec3(3.0f));
  ASSERT_EQ(lamps.pools, FrameLamps::kMostPools);
  const float nearest[] = {-3.0f, 5.0f, 11.0f, 20.0f, 40.0f, -60.0f};
  for (int i = 0; i < FrameLamps::kMostPools; ++i) {
    EXPECT_FLOAT_EQ(lamps.poolAt[static_cast<std::size_t>(i)].x, nearest[i]) << i;
    EXPECT_FLOAT_EQ(lamps.poolAt[static_cast<std::size_t>(i)].w, 10.0f);
  }

  lamps.pick(list, glm::vec3(0.0f), false);
  EXPECT_EQ(lamps.pools, 0);
  EXPECT_GT(lamps.beamAt.w, 0.0f);
  list.lamps.clear();
  lamps.pick(list, glm::vec3(0.0f), true);
  EXPECT_FLOAT_EQ(lamps.beamAt.w, 0.0f) << "no beam: a day's frame";
  EXPECT_EQ(lamps.pools, 0);
}

}  // namespace
}  // namespace fb
