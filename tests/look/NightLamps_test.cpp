#include "look/NightLamps.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "look/Atmosphere.h"
#include "look/ModelPose.h"

namespace fb {
namespace {

// The lamps put out by day light once the sky the window draws is dark, and go out at daybreak;
// a lamp material the scene never put out is left as it is.
TEST(NightLamps, LightTheLampsPutOutByDayWhileItIsDark) {
  Engine engine;
  World& world = engine.world();
  GameObject& scene = world.create("Atmosphere");
  scene.addComponent<Atmosphere>();
  scene.addComponent<NightLamps>();
  ModelPose& lamp = world.create("Decor_street_lamp1").addComponent<ModelPose>();
  lamp.light("lamp", false);
  ModelPose& brake = world.create("Car").addComponent<ModelPose>();
  brake.light("lamp_brake", false);
  GameObject& level = world.create("Level3");
  level.setActive(false);
  level.addComponent<Atmosphere>().night = 1.0f;
  engine.frame(1.0 / 60.0);
  EXPECT_FALSE(lamp.lit("lamp")) << "by day";
  level.setActive(true);
  engine.frame(1.0 / 60.0);
  EXPECT_TRUE(lamp.lit("lamp")) << "the night level's sky took over";
  EXPECT_FALSE(brake.lit("lamp_brake"));
  level.setActive(false);
  engine.frame(1.0 / 60.0);
  EXPECT_FALSE(lamp.lit("lamp")) << "back to the scene's day";
}

}  // namespace
}  // namespace fb
