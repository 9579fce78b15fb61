// The game's moments carry their particles: each effect object the game shows has the emitter
// of its kind, the wash sprays and foams only while it washes, the bus's exhaust follows the
// throttle and snow falls in the Snow scene alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "look/Emitter.h"
#include "look/Look.h"
#include "physics/ContactQueue.h"
#include "progress/DataController.h"
#include "scenes/ExhaustSmoke.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

// Base of the tests here: it brings a level into play and reports which emitters are running, by
// object name.
class Effects : public GameFixture {
 protected:
  // The input is set through a static call and is not held by the fixture, so a throttle left by a
  // test is cleared here.
  ~Effects() override { VehicleInput::set({}); }

  /// City level 1 (or another), the bus on the road and the level started.
  void play(int mode = 0) {
    start(mode, 0, 0);
    frames(2);
    clickObject(object("LetsGoButton"));
    frames(2);
  }
  /// The objects whose emitters are on this frame: what the window makes particles for.
  std::vector<std::string> emitting() {
    // One name goes in per listed emitter and repeats are kept, which lets the exhaust test count
    // how many are blowing.
    std::vector<std::string> names;
    engine.world().eachListed<Emitter>(
        [&names](const Emitter& e) { names.push_back(e.gameObject().name()); });
    return names;
  }
  bool emitting(const std::string& name) {
    std::vector<std::string> on = emitting();
    return std::find(on.begin(), on.end(), name) != on.end();
  }
  const Emitter& emitterOf(const std::string& name) {
    const Emitter* e = object(name).getComponent<Emitter>();
    EXPECT_NE(e, nullptr) << name;
    return *e;
  }
};

// Runs through a table of effect objects right after the level starts, when none of their moments
// has come, so each must have the right emitter and yet be silent.
TEST_F(Effects, EachMomentsEffectObjectCarriesItsKindOfEmitterAndNoSparkLook) {
  struct Case {
    const char* object;
    Emitter::Kind kind;
    bool inFront;
  };
  play();
  for (Case c : {Case{"Explosion", Emitter::Kind::Explosion, false},
                 Case{"LandMineExplosion1", Emitter::Kind::Explosion, false},
                 Case{"GoldCoinBlast", Emitter::Kind::CoinBurst, true},
                 Case{"DiamondBlast", Emitter::Kind::CoinBurst, true},
                 Case{"ConfettiBlastRainbowParticle", Emitter::Kind::CoinBurst, true},
                 Case{"WashFoam1", Emitter::Kind::Foam, false},
                 Case{"WashSpray1Left", Emitter::Kind::Spray, false},
                 Case{"RepairSparks1Right", Emitter::Kind::CoinBurst, false},
                 Case{"RepairSmoke1", Emitter::Kind::Smoke, false}}) {
    SCOPED_TRACE(c.object);
    const Emitter& e = emitterOf(c.object);
    EXPECT_EQ(e.kind, c.kind);
    // The kind alone does not settle this: the coin, diamond and confetti bursts play in front of
    // the camera, while the repair sparks, also a CoinBurst, stay in the world.
    EXPECT_EQ(e.inFrontOfCamera, c.inFront);
    EXPECT_EQ(object(c.object).getComponent<Look>(), nullptr) << "the particles are its look";
    EXPECT_FALSE(emitting(c.object)) << "hidden until its moment";
  }
  // Confetti shares its kind with the coin bursts, so the variety of hue is what sets it apart.
  EXPECT_GT(emitterOf("ConfettiBlastRainbowParticle").hueVariety, 0.5f) << "many-coloured";
}

TEST_F(Effects, TheWashSpraysAndFoamsOnlyWhileItWashes) {
  play();
  // Gives the player a balance before the wash is offered, for the pay button pressed below.
  DataController::instance()->AddCoins(4000);
  const std::vector<std::string> wash{"WashFoam1", "WashSpray1Left", "WashSpray1Right",
                                      "WashSpray1Top"};
  for (const std::string& name : wash) EXPECT_FALSE(emitting(name)) << name;
  // Queues the bus's entry into the shop's volume by hand instead of driving there; the frames
  // after it let the game handle the contact.
  engine.service<ContactQueue>().raiseTrigger(bus(),
                                              *object("ServiceShopPark1").getComponent<Collider>());
  frames(2);
  // Entering the shop only brings the offer, so the emitters must still be off until the payment.
  for (const std::string& name : wash) EXPECT_FALSE(emitting(name)) << name << ": not yet paid";
  ASSERT_TRUE(clickObject(object("ServicePayCashButton")));
  frames(2);
  for (const std::string& name : wash) EXPECT_TRUE(emitting(name)) << name << ": washing";
  EXPECT_FALSE(emitting("RepairSmoke1")) << "the repair shop stays still";
  // The wash has to end by itself within this time, as nothing else is pressed.
  seconds(6.5);
  for (const std::string& name : wash) EXPECT_FALSE(emitting(name)) << name << ": washed";
}

TEST_F(Effects, TheExhaustIdlesThinAndBlowsFullWithTheThrottleEitherWay) {
  play();
  const std::string exhaust = "Exhaust";
  ASSERT_TRUE(emitting(exhaust)) << "only the bus out blows: the others are parked away";
  std::vector<std::string> on = emitting();
  // The check by name above passes with one or more, so the count is needed to show that no second
  // bus is blowing.
  EXPECT_EQ(std::count(on.begin(), on.end(), exhaust), 1);
  // Holds a throttle for two frames, then reads the strength of the emitter found by its kind. It
  // gives -1 when no exhaust is running, a value that none of the expectations below accepts.
  auto strength = [this](float throttle) {
    VehicleInput::set({throttle, 0.0f, 0.0f});
    frames(2);
    const Emitter* blowing = nullptr;
    engine.world().eachListed<Emitter>([&blowing](const Emitter& x) {
      if (x.kind == Emitter::Kind::Exhaust) blowing = &x;
    });
    return blowing ? blowing->strength : -1.0f;
  };
  EXPECT_FLOAT_EQ(strength(0.0f), ExhaustSmoke::kIdle);
  EXPECT_FLOAT_EQ(strength(1.0f), 1.0f);
  // Reverse counts by its size: -0.5 gives the strength halfway between idle and full, just as 0.5
  // would, and not something below idle.
  EXPECT_FLOAT_EQ(strength(-0.5f), ExhaustSmoke::kIdle + 0.5f * (1.0f - ExhaustSmoke::kIdle));
}

// The modes City, OffRoad, Snow and Parking.
class Weather : public Effects, public ::testing::WithParamInterface<int> {};

// Comparing with the mode number checks both ways at once: mode 2 must have snow, and the other
// modes must have none.
TEST_P(Weather, SnowFallsInTheSnowSceneAlone) {
  play(GetParam());
  EXPECT_EQ(emitting("Snowfall"), GetParam() == 2);
}

// The values are mode numbers and skip 3, so Parking is 4.
INSTANTIATE_TEST_SUITE_P(Modes, Weather, ::testing::Values(0, 1, 2, 4));

}  // namespace
}  // namespace fb::test
