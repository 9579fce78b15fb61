// A button's pulse: the scale it takes while playing, and what pausing keeps.

#include "sdk/tween/PulseTween.h"

#include <cmath>
#include <numbers>

#include "engine/EngineFixture.h"

namespace fb::test {
namespace {

class Pulse : public EngineTest {
 protected:
  Pulse() : tween(world().create("DoorButton").addComponent<PulseTween>()) {
    tween.transform().setLocalScale(glm::vec3(2.0f));
    tween.amplitude = 0.1f;
    tween.period = 1.0f;
  }
  float scale() const { return tween.transform().localScale().x; }
  // The scale swings 10% around its starting value of 2, over a period of one second. At frame 75,
  // t is 1.25, the sine is 1 and the result is 2.0 * 1.1 = 2.2.
  static float expected(int playedFrames) {
    double t = playedFrames * kDt;
    return static_cast<float>(2.0 * (1.0 + 0.1 * std::sin(2.0 * std::numbers::pi * t)));
  }

  PulseTween& tween;
};

TEST_F(Pulse, StandsStillUntilPlayed) {
  step(30);
  EXPECT_FALSE(tween.isPlaying());
  EXPECT_EQ(scale(), 2.0f);
}

TEST_F(Pulse, SwellsAndShrinksAroundTheScaleItHadWhenFirstPlayed) {
  tween.play();
  EXPECT_TRUE(tween.isPlaying());
  for (int frame : {1, 15, 30, 45, 60, 75}) {
    // The list holds absolute frame numbers, so each step covers just the gap from the clock's
    // current frame, such as 14 frames to get from 1 to 15.
    step(frame - static_cast<int>(engine.clock().frame()));
    EXPECT_NEAR(scale(), expected(frame), 1e-4f) << frame;
  }
  EXPECT_NEAR(scale(), 2.2f, 1e-4f) << "a quarter period past a whole one";
}

TEST_F(Pulse, PausedItHoldsItsScaleAndPlayedAgainGoesOnFromThere) {
  tween.play();
  step(10);
  tween.pause();
  EXPECT_FALSE(tween.isPlaying());
  float held = scale();
  step(20);
  EXPECT_EQ(scale(), held);
  tween.play();
  step(5);
  // Ten frames before the pause and five after it make 15; the 20 paused ones add nothing.
  EXPECT_NEAR(scale(), expected(15), 1e-4f) << "only played time counts";
}

}  // namespace
}  // namespace fb::test
