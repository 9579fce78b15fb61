// The sky's course through a day: the open world's runs in 24 minutes of game time, and the
// named times of day each light the scene as their hour does.

#include "look/SkyLight.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "look/Atmosphere.h"
#include "look/DayCycle.h"
#include "look/NightLamps.h"

namespace fb {
namespace {

constexpr double kStep = 0.25;

float elevation(const glm::vec3& to) {
  return glm::degrees(std::asin(to.y));
}

// From 9 in the morning, a minute of game time a game hour: the sun stands highest in the south
// at noon (3 minutes in), sets in the west at 18 (9 minutes), the moon lights the night across
// midnight (15 minutes) and the sun rises in the east at 6 (21 minutes); after 24 minutes it is
// 9 again.
TEST(SkyLight, TheOpenWorldsDayRunsRoundInTwentyFourMinutes) {
  Engine engine;
  GameObject& sky = engine.world().create("Sky");
  Atmosphere& air = sky.addComponent<Atmosphere>();
  DayCycle& day = sky.addComponent<DayCycle>();
  day.hour = 9.0f;
  const glm::vec3 start = SkyLight::sunAt(9.0f);
  float highest = -90.0f;
  float highestAt = 0.0f;
  const auto minutes = [&](double m) {
    const int steps = static_cast<int>(m * 60.0 / kStep + 0.5);
    for (int i = 0; i < steps; ++i) {
      engine.frame(kStep);
      const float e = elevation(SkyLight::sunAt(day.hour));
      if (e > highest) {
        highest = e;
        highestAt = day.hour;
      }
    }
  };
  minutes(3.0);
  EXPECT_NEAR(day.hour, 12.0f, 0.01f);
  EXPECT_LT(air.toSun.z, -0.5f) << "the noon sun stands in the south";
  EXPECT_NEAR(elevation(air.toSun), 53.0f, 2.0f);
  EXPECT_FLOAT_EQ(air.night, 0.0f);
  minutes(6.0);
  EXPECT_NEAR(day.hour, 18.0f, 0.01f);
  EXPECT_NEAR(SkyLight::sunAt(day.hour).y, 0.0f, 0.01f) << "setting";
  EXPECT_LT(SkyLight::sunAt(day.hour).x, -0.99f) << "in the west";
  minutes(6.0);
  EXPECT_NEAR(day.hour, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(air.night, 1.0f) << "midnight";
  EXPECT_GT(air.toSun.y, 0.5f) << "the moon stands high, opposite the sun";
  EXPECT_LT(glm::length(air.sunLight), 0.5f) << "moonlight is dim";
  EXPECT_LT(glm::length(air.sky), 0.2f) << "the sky is dark";
  minutes(6.0);
  EXPECT_NEAR(SkyLight::sunAt(day.hour).y, 0.0f, 0.01f) << "rising at 6";
  EXPECT_GT(SkyLight::sunAt(day.hour).x, 0.99f) << "in the east";
  minutes(3.0);
  EXPECT_NEAR(day.hour, 9.0f, 0.02f) << "a whole day in 24 minutes";
  EXPECT_NEAR(glm::distance(air.toSun, start), 0.0f, 1e-3f);
  EXPECT_NEAR(highestAt, 12.0f, 0.05f);
}

// Night is dark, with the lamps lit; morning and day are bright, with them out; dusk is between,
// warmer, with the lamps coming on.
TEST(SkyLight, EachNamedTimeLightsTheSceneAsItsHour) {
  const glm::vec3 daySky{0.55f, 0.72f, 0.9f};
  auto at = [&](float hour) {
    Atmosphere air;
    SkyLight::light(air, hour, daySky);
    return air;
  };
  const Atmosphere day = at(SkyLight::kDay);
  const Atmosphere morning = at(SkyLight::kMorning);
  const Atmosphere dusk = at(SkyLight::kDusk);
  const Atmosphere night = at(SkyLight::kNight);
  EXPECT_FLOAT_EQ(day.night, 0.0f);
  EXPECT_FLOAT_EQ(morning.night, 0.0f);
  EXPECT_FLOAT_EQ(night.night, 1.0f);
  EXPECT_GT(dusk.night, NightLamps::kDark) << "the lamps come on";
  EXPECT_LT(dusk.night, 1.0f);
  EXPECT_NEAR(glm::distance(day.sky, daySky), 0.0f, 1e-4f) << "the scene's own sky by day";
  EXPECT_GT(morning.toSun.x, 0.3f) << "the morning sun in the east";
  for (const Atmosphere* a : {&day, &morning, &dusk, &night}) {
    EXPECT_GT(a->toSun.y, 0.0f) << "the sun or the moon is above the horizon";
    EXPECT_NEAR(glm::length(a->toSun), 1.0f, 1e-4f);
  }
  const auto bright = [](const glm::vec3& c) { return c.r + c.g + c.b; };
  EXPECT_GT(bright(day.sky), bright(dusk.sky));
  EXPECT_GT(bright(dusk.sky), bright(night.sky));
  EXPECT_GT(dusk.sky.r / dusk.sky.b, day.sky.r / day.sky.b) << "a warm dusk";
  EXPECT_GT(bright(day.sunLight), 2.5f * bright(night.sunLight));
  EXPECT_GT(bright(day.groundLight), 5.0f * bright(night.groundLight));
}

}  // namespace
}  // namespace fb
