// The garage's turntable: it turns while the garage shows and stands square otherwise, and a
// bus brought onto it is shown round once, quickly, on top of the slow turn.

#include "poses/Turntable.h"

#include <gtest/gtest.h>

#include "host/GameEngine.h"

namespace fb {
namespace {

TEST(TurntableTurns, OnlyWhileItsPanelShowsAndOnceRoundForANewBus) {
  GameEngine engine;
  World& world = engine.world();
  GameObject& panel = world.create("Garage");
  Turntable& table = world.create("Turntable").addComponent<Turntable>();
  table.degreesPerSecond = 30.0f;
  table.turnWhileActive(panel);
  panel.setActive(false);
  for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60.0);
  EXPECT_EQ(table.angle(), 0.0f) << "parked square while the garage is closed";

  panel.setActive(true);
  for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60.0);
  EXPECT_NEAR(table.angle(), 30.0f, 1.0f);
  EXPECT_NEAR(glm::degrees(glm::angle(table.transform().localRotation())), 30.0f, 1.0f);

  table.Present();
  double turn = Turntable::kPresentingTurn / Turntable::kPresentingSpeed;
  for (int i = 0; i < static_cast<int>(turn * 60.0) + 2; ++i) engine.frame(1.0 / 60.0);
  EXPECT_NEAR(table.angle(), 30.0f + 30.0f * static_cast<float>(turn), 1.5f)
      << "a whole extra turn, then the slow turn goes on";

  panel.setActive(false);
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(table.angle(), 0.0f);
}

}  // namespace
}  // namespace fb
