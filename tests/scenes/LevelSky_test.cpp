// Each shipped level publishes the sky of its time of day and weather to the window (the
// atmosphere enabled last), its rain or snow falling round the camera while it is played.

#include <gtest/gtest.h>

#include <string>

#include "look/Atmosphere.h"
#include "look/Emitter.h"
#include "look/ModelPose.h"
#include "look/SkyLight.h"
#include "scenes/SkyBuilder.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/RoadGrip.h"

namespace fb::test {
namespace {

class LevelSky : public GameFixture {
 protected:
  void play(int mode, int level) {
    start(mode, level, 0);
    frames(2);
    clickObject(object("LetsGoButton"));
    frames(2);
  }
  /// What the window draws the sky by.
  const Atmosphere& published() {
    const Atmosphere* last = nullptr;
    engine.world().eachListed<Atmosphere>([&last](const Atmosphere& a) { last = &a; });
    EXPECT_TRUE(last);
    return *last;
  }
  bool falling(Emitter::Kind kind) {
    bool any = false;
    engine.world().eachListed<Emitter>([&](const Emitter& e) { any = any || e.kind == kind; });
    return any;
  }
  float brightness(const glm::vec3& c) { return c.r + c.g + c.b; }
};

TEST_F(LevelSky, CityLevelThreeIsPlayedAtNightWithItsLampsLit) {
  play(0, 2);
  const Atmosphere& air = published();
  EXPECT_FLOAT_EQ(air.night, 1.0f);
  EXPECT_LT(brightness(air.sky), 0.4f);
  EXPECT_LT(brightness(air.sunLight), 0.5f * brightness(Atmosphere().sunLight)) << "moonlight";
  const ModelPose* lamp = object("Decor_street_lamp1").getComponent<ModelPose>();
  ASSERT_TRUE(lamp);
  EXPECT_TRUE(lamp->lit("lamp"));
  EXPECT_FALSE(falling(Emitter::Kind::Rain));
}

TEST_F(LevelSky, CityLevelOneKeepsTheClearDay) {
  play(0, 0);
  const Atmosphere& air = published();
  const Atmosphere day;
  EXPECT_FLOAT_EQ(air.night, 0.0f);
  EXPECT_EQ(&air, object("Atmosphere").getComponent<Atmosphere>()) << "the scene's own sky";
  EXPECT_EQ(air.toSun, day.toSun);
  EXPECT_EQ(air.sunLight, day.sunLight);
  EXPECT_FALSE(object("Decor_street_lamp1").getComponent<ModelPose>()->lit("lamp"));
}

struct Weathered {
  int mode, level;
  bool rain, snow;
  float fogEndAtMost;
};

void PrintTo(const Weathered& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level + 1;
}

class LevelWeather : public LevelSky, public ::testing::WithParamInterface<Weathered> {};

// Rain in the City, snow in the Snow, the morning's fog off-road: what falls, and the fog closing
// in (its end, where it hides all but 2%).
TEST_P(LevelWeather, FallsAndClosesTheFogIn) {
  const Weathered c = GetParam();
  play(c.mode, c.level);
  const Atmosphere& air = published();
  EXPECT_LE(1.98f / air.fogDensity, c.fogEndAtMost + 0.5f);
  EXPECT_EQ(falling(Emitter::Kind::Rain), c.rain);
  if (c.snow) {
    EXPECT_TRUE(falling(Emitter::Kind::Snowfall));
  }
}

// The weather's grip on the roads while the level is played, and a dry road's once it is left.
TEST_F(LevelSky, RainLowersTheRoadsGripWhileItsLevelIsPlayed) {
  play(0, 3);
  EXPECT_FLOAT_EQ(RoadGrip::current(), 0.85f);
  startScene("MainMenu");
  frames(2);
  EXPECT_FLOAT_EQ(RoadGrip::current(), 1.0f);
  play(0, 0);
  EXPECT_FLOAT_EQ(RoadGrip::current(), 1.0f) << "City level 1 is dry";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWeather,
                         ::testing::Values(Weathered{0, 3, true, false, 320.0f},
                                           Weathered{2, 1, false, true, 260.0f},
                                           Weathered{1, 1, false, false, 110.0f}));

TEST_F(LevelSky, TheOpenWorldStartsItsDayInTheMorning) {
  start(3, 0, 0);
  frames(2);
  const Atmosphere& air = published();
  EXPECT_EQ(air.gameObject().name(), "DayCycle");
  EXPECT_NEAR(glm::distance(air.toSun, SkyLight::sunAt(SkyBuilder::kOpenWorldStart)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(air.night, 0.0f);
}

}  // namespace
}  // namespace fb::test
