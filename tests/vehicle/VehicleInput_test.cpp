// The player's controls: clamped to their ranges, held until set again, fresh in a new game.

#include "vehicle/VehicleInput.h"

#include <limits>

#include "engine/EngineFixture.h"
#include "host/GameEngine.h"

namespace fb::test {
namespace {

using Controls = EngineTest;

// Compares exactly, without tolerance: a value in range must come back unchanged, and a clamped
// one must be the limit itself.
void expectInput(const DriveInput& got, const DriveInput& want, const char* what) {
  EXPECT_EQ(got.throttle, want.throttle) << what;
  EXPECT_EQ(got.steer, want.steer) << what;
  EXPECT_EQ(got.brake, want.brake) << what;
}

TEST_F(Controls, AreClampedToTheirRanges) {
  // Comparisons with NaN are false, so a clamp built on them alone could let it through. The last
  // case wants a control at rest instead.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    DriveInput set;
    DriveInput held;
  };
  // Throttle and steer run from -1 to 1, the brake from 0 to 1, so a brake of -0.5 ends at 0 and a
  // steer of -7 at -1.
  const Case cases[] = {
      {"in range", {0.5f, -0.25f, 0.75f}, {0.5f, -0.25f, 0.75f}},
      {"full", {-1.0f, 1.0f, 1.0f}, {-1.0f, 1.0f, 1.0f}},
      {"beyond", {3.0f, -7.0f, 2.0f}, {1.0f, -1.0f, 1.0f}},
      {"a brake cannot pull", {0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.0f}},
      {"not a number", {nan, nan, nan}, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    VehicleInput::set(c.set);
    expectInput(VehicleInput::current(), c.held, c.what);
  }
}

TEST(ControlsOfAGame, HoldAcrossFramesAndStartAtRestInTheNext) {
  {
    // The block ends this game's life before the next one is made, so the controls can only
    // survive by being kept outside the game.
    GameEngine game;
    expectInput(VehicleInput::current(), {}, "nothing set yet");
    VehicleInput::set({1.0f, 0.5f, 0.0f});
    // Frames must not use up or reset the controls; a player holding a key sets them once.
    for (int i = 0; i < 3; ++i) game.frame(kDt);
    expectInput(VehicleInput::current(), {1.0f, 0.5f, 0.0f}, "held until set again");
  }
  Engine next;
  expectInput(VehicleInput::current(), {}, "a new game");
}

}  // namespace
}  // namespace fb::test
