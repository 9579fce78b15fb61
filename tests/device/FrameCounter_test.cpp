// The frame-rate counter's smoothing and rounding, and the component that keeps its object.

#include <gtest/gtest.h>

#include "device/DeviceTest.h"
#include "device/DontDestroyOn_load.h"
#include "device/FPSDisplay.h"
#include "host/GameEngine.h"
#include "ui/Text.h"

namespace fb {
namespace {

// Drives the frame-rate counter with frames of a chosen length and reads back the text it shows,
// covering the smoothed start, the rounding and the kept object. The counter and its text are two
// separate root objects, so a scene load can take the text and leave the counter. The last test
// turns to the component that keeps its object once a frame has run, with no counter involved.
class FrameCounter : public test::DeviceTest {
 protected:
  void SetUp() override {
    GameObject& counter = world().create("FPSCanvas");
    counter.addComponent<FPSDisplay>().fpsText = &world().create("FPSText").addComponent<Text>();
  }
  const std::string& shown() { return world().find("FPSText")->getComponent<Text>()->text; }
  void framesOf(double dt, int n) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
};

TEST_F(FrameCounter, StartsFarTooHighAtSixtyAndComesDownFromAbove) {
  engine.clock().setTimeScale(0.25f);  // real time counts, not game time
  framesOf(1.0 / 60.0, 1);
  EXPECT_EQ(shown(), "FPS: 600") << "the smoothed time starts at 0";
  int last = 600;
  // If each frame closes a tenth of the gap, as 600 on the first frame suggests, 50 frames leave
  // 0.9^50, about 0.5%: 60 / 0.995 is 60.3, shown as 61.
  for (int frame = 2; frame <= 50; ++frame) {
    framesOf(1.0 / 60.0, 1);
    int fps = std::stoi(shown().substr(5));
    EXPECT_LE(fps, last) << "frame " << frame;
    EXPECT_GE(fps, 61) << "frame " << frame;
    last = fps;
  }
  EXPECT_EQ(shown(), "FPS: 61");
}

TEST_F(FrameCounter, RoundsASettledFractionalRateUp) {
  framesOf(1.0 / 45.5, 400);
  EXPECT_EQ(shown(), "FPS: 46");
}

TEST_F(FrameCounter, IsKeptFromItsCreationAndCountsOnWhenItsTextIsGone) {
  engine.scenes().add("Next", [](World&) {});
  engine.scenes().loadNow("Next");  // before any frame
  ASSERT_NE(world().find("FPSCanvas"), nullptr);
  EXPECT_EQ(world().find("FPSText"), nullptr) << "the text was a root of the scene that went";
  // Nothing is expected of these frames except that the counter gets through them without its
  // text.
  framesOf(1.0 / 60.0, 3);
}

TEST(DontDestroyOnLoad, KeepsItsObjectFromItsFirstFrameOn) {
  GameEngine engine;
  engine.scenes().add("Start", [](World& w) {
    w.create("Kept").addComponent<DontDestroyOn_load>();
    w.create("Plain");
  });
  engine.scenes().add("Next",
                      [](World& w) { w.create("Late").addComponent<DontDestroyOn_load>(); });
  engine.scenes().loadNow("Start");
  engine.frame(1.0 / 60.0);
  engine.scenes().loadNow("Next");
  EXPECT_NE(engine.world().find("Kept"), nullptr);
  EXPECT_EQ(engine.world().find("Plain"), nullptr);
  engine.scenes().loadNow("Start");
  EXPECT_EQ(engine.world().find("Late"), nullptr) << "a load before its first frame takes it";
}

}  // namespace
}  // namespace fb
