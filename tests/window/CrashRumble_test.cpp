#include "window/CrashRumble.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "look/DrivingHud.h"

namespace fb {
namespace {

// The HUD's crash count read frame by frame: each new crash is one shake, as strong as the bus
// was fast going into it, and a level started again counts from nothing without a shake.
TEST(CrashRumble, EachNewCrashShakesByTheSpeedGoingIntoIt) {
  GameEngine engine;
  CrashRumble rumble;
  EXPECT_FALSE(rumble.felt(engine.world())) << "no driving scene";
  DrivingHud& hud = engine.world().create("Hud").addComponent<DrivingHud>();
  hud.speedKmh = 60.0f;
  EXPECT_FALSE(rumble.felt(engine.world()));
  hud.crashes = 1;
  hud.speedKmh = 5.0f;  // the crash has already slowed it
  std::optional<CrashRumble::Shake> hard = rumble.felt(engine.world());
  ASSERT_TRUE(hard);
  EXPECT_FLOAT_EQ(hard->strength, 1.0f) << "felt by the speed before the crash";
  EXPECT_FALSE(rumble.felt(engine.world())) << "one shake a crash";
  hud.speedKmh = 10.0f;
  rumble.felt(engine.world());
  hud.crashes = 2;
  std::optional<CrashRumble::Shake> soft = rumble.felt(engine.world());
  ASSERT_TRUE(soft);
  EXPECT_LT(soft->strength, 0.6f);
  EXPECT_GE(soft->strength, CrashRumble::kLeast);
  EXPECT_LT(soft->milliseconds, hard->milliseconds);
  hud.crashes = 0;
  EXPECT_FALSE(rumble.felt(engine.world())) << "the level again";
  hud.crashes = 1;
  EXPECT_TRUE(rumble.felt(engine.world()));
}

}  // namespace
}  // namespace fb
