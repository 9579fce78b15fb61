// An emitter fires its burst each time the game shows it and each time it is fired again: the
// window bursts on a change of that count, so a pick-up shown twice sparkles twice.

#include "look/Emitter.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace fb {
namespace {

TEST(Emitter, ShowingItAndFiringItEachCountOneBurstAndHidingItNone) {
  Engine engine;
  GameObject& blast = engine.world().create("Blast");
  blast.setActive(false);
  Emitter& e = blast.addComponent<Emitter>();
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(e.fired(), 0u) << "built hidden, it has not fired";
  blast.setActive(true);
  EXPECT_EQ(e.fired(), 1u);
  blast.setActive(false);
  EXPECT_EQ(e.fired(), 1u);
  blast.setActive(true);
  EXPECT_EQ(e.fired(), 2u);
  e.fire();
  EXPECT_EQ(e.fired(), 3u) << "fired again while shown";
  e.setEnabled(false);
  e.setEnabled(true);
  EXPECT_EQ(e.fired(), 4u) << "the component switched back on";
}

// Every kind tunes to something a player sees: a forgotten kind would fall back to smoke.
TEST(Emitter, EveryKindTunesToParticlesThatShowAndLive) {
  using Kind = Emitter::Kind;
  for (Kind kind : {Kind::Explosion, Kind::CoinBurst, Kind::Spray, Kind::Foam, Kind::Smoke,
                    Kind::Exhaust, Kind::Snowfall, Kind::Rain}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Emitter e;
    e.tune(kind);
    EXPECT_EQ(e.kind, kind);
    EXPECT_TRUE(e.rate > 0.0f || e.burst > 0) << "it makes particles";
    EXPECT_GT(e.lifetime, 0.0f);
    EXPECT_GT(e.size, 0.0f);
    EXPECT_GT(e.color.a, 0.0f);
    EXPECT_EQ(e.inFrontOfCamera, kind == Kind::CoinBurst);
    EXPECT_EQ(e.aroundCamera, kind == Kind::Snowfall || kind == Kind::Rain) << "falling weather";
    if (kind != Kind::Smoke) {
      Emitter smoke;
      smoke.tune(Kind::Smoke);
      EXPECT_FALSE(e.rate == smoke.rate && e.burst == smoke.burst && e.speed == smoke.speed)
          << "tuned as itself, not as the fallback";
    }
  }
}

}  // namespace
}  // namespace fb
