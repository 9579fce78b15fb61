// The window's particles over many frames of a scene's emitters: bursts and streams, a pool
// that never grows, its capacity by quality level, snow that stays round a moving camera,
// pick-up sparks that travel with it, and a scene's particles gone with the scene.

#include "window/ParticleEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "look/Emitter.h"

namespace fb::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class Particles : public ::testing::Test {
 protected:
  Emitter& emitter(Emitter::Kind kind, const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& o = engine.world().create("Effect");
    o.transform().setPosition(at);
    Emitter& e = o.addComponent<Emitter>();
    e.tune(kind);
    return e;
  }
  /// A burst of `count`, no stream, each particle living `lifetime` give or take a fifth.
  Emitter& burst(int count, float lifetime) {
    Emitter& e = emitter(Emitter::Kind::CoinBurst);
    e.inFrontOfCamera = false;
    e.burst = count;
    e.lifetime = lifetime;
    return e;
  }
  void frames(int n, int quality = 2) {
    for (int i = 0; i < n; ++i) {
      engine.frame(kDt);
      effects.update(engine.world(), quality, kDt, shot);
    }
  }
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }
  const ParticlePool& pool() { return effects.pool(); }
  std::vector<ParticleInstance> drawn() {
    std::vector<ParticleInstance> out(pool().size());
    pool().fill(shot.eye, out.data());
    return out;
  }

  Engine engine;
  ParticleEffects effects{2, 7};
  CameraShot shot{{0.0f, 5.0f, -10.0f}, {0.0f, 1.0f, 0.0f}, 60.0f};
};

TEST_F(Particles, ABurstMakesItsCountOnceAndAllOfItDiesWithinItsLifetime) {
  Emitter& e = burst(50, 1.0f);
  frames(1);
  EXPECT_EQ(pool().size(), 50u);
  seconds(0.75f);
  EXPECT_EQ(pool().size(), 50u) << "none lives less than four fifths of its lifetime";
  seconds(0.5f);
  EXPECT_EQ(pool().size(), 0u) << "none lives more than six fifths";
  seconds(1.0f);
  EXPECT_EQ(pool().size(), 0u) << "shown all along, it bursts once";
  e.fire();
  frames(1);
  EXPECT_EQ(pool().size(), 50u) << "fired again";
  e.gameObject().setActive(false);
  e.gameObject().setActive(true);
  frames(1);
  EXPECT_EQ(pool().size(), 100u) << "hidden and shown within a frame still bursts";
}

TEST_F(Particles, AStreamFlowsOnlyWhileItsEmitterIsOnAndItsParticlesOutliveIt) {
  Emitter& e = emitter(Emitter::Kind::Smoke);
  e.rate = 60.0f;
  e.lifetime = 10.0f;
  seconds(1.0f);
  EXPECT_NEAR(static_cast<double>(pool().size()), 60.0, 1.0);
  e.strength = 0.5f;
  seconds(1.0f);
  EXPECT_NEAR(static_cast<double>(pool().size()), 90.0, 1.0) << "half the rate at half strength";
  e.setEnabled(false);
  seconds(1.0f);
  EXPECT_NEAR(static_cast<double>(pool().size()), 90.0, 1.0) << "none new, none gone yet";
  seconds(11.0f);
  EXPECT_EQ(pool().size(), 0u);
}

// An explosion is fire that adds light and smoke that covers: one blend draws both, so the
// fire's colour comes with alpha 0 and the smoke's with its own.
TEST_F(Particles, AnExplosionIsAddedFireAndCoveringSmoke) {
  Emitter& e = emitter(Emitter::Kind::Explosion, {10.0f, 0.5f, 20.0f});
  e.burst = 90;
  frames(1);
  ASSERT_EQ(pool().size(), 90u);
  const Particle* p = pool().data();
  auto fire = std::count_if(p, p + pool().size(),
                            [](const Particle& q) { return q.flags & Particle::Additive; });
  EXPECT_EQ(fire, 60);
  frames(10);
  int added = 0;
  int covering = 0;
  for (const ParticleInstance& i : drawn()) {
    EXPECT_LT(glm::distance(glm::vec3(i.centreSize), glm::vec3(10.0f, 0.5f, 20.0f)), 4.0f);
    (i.color.a == 0.0f ? added : covering) += 1;
    EXPECT_GT(i.color.r + i.color.g + i.color.b, 0.0f) << "every particle shows";
  }
  EXPECT_EQ(added, 60);
  EXPECT_EQ(covering, 30);
}

// Full, the pool drops what it is asked to add; streams stop at three quarters, so a burst
// always finds room. Its storage is made once: ten seconds at a flat-out stream move nothing.
TEST_F(Particles, ThePoolNeverGrowsAndKeepsItsLastQuarterForBursts) {
  Emitter& stream = emitter(Emitter::Kind::Spray);
  stream.rate = 100000.0f;
  stream.lifetime = 30.0f;
  frames(5);
  const Particle* storage = pool().data();
  const std::size_t capacity = pool().capacity();
  ASSERT_EQ(capacity, 8000u);
  EXPECT_EQ(pool().size(), 6000u);
  Emitter& blast = burst(1500, 30.0f);
  frames(1);
  EXPECT_EQ(pool().size(), 7500u) << "the burst found its room";
  for (int i = 0; i < 600; ++i) {
    blast.fire();
    frames(1);
    ASSERT_EQ(pool().size(), capacity);
    ASSERT_EQ(pool().capacity(), capacity);
    ASSERT_EQ(pool().data(), storage);
  }
}

TEST_F(Particles, TheQualityLevelSetsTheCapacityAndANewLevelEmptiesThePool) {
  struct Case {
    int level;
    std::size_t capacity;
  };
  Emitter& e = burst(100, 60.0f);
  for (Case c : {Case{0, 1500}, Case{1, 4000}, Case{2, 8000}, Case{5, 8000}, Case{-1, 1500}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ParticlePool::capacityFor(c.level), c.capacity);
    frames(1, c.level);
    EXPECT_EQ(effects.pool().capacity(), c.capacity);
    e.fire();
    frames(1, c.level);
    EXPECT_GE(effects.pool().size(), 100u);
  }
  frames(1, 1);
  EXPECT_EQ(effects.pool().size(), 0u) << "made again for the new level, empty";
}

// The camera drives off at 30 m/s, then jumps a kilometre (a checkpoint restart): every flake
// stays in the snow's box round it, and the box stays full.
TEST_F(Particles, SnowStaysInItsBoxRoundTheMovingCamera) {
  Emitter& snow = emitter(Emitter::Kind::Snowfall);
  frames(1);
  EXPECT_GE(pool().size(), static_cast<std::size_t>(snow.burst)) << "filled at once";
  auto expectAllInTheBox = [&] {
    for (const ParticleInstance& i : drawn()) {
      glm::vec3 off = glm::abs(glm::vec3(i.centreSize) - shot.eye);
      ASSERT_LE(off.x, snow.area.x + 0.05f);
      ASSERT_LE(off.y, snow.area.y + 0.05f);
      ASSERT_LE(off.z, snow.area.z + 0.05f);
    }
  };
  for (int i = 0; i < 600; ++i) {
    shot.eye += glm::vec3(0.3f, 0.0f, 0.4f);
    frames(1);
    expectAllInTheBox();
  }
  EXPECT_GT(pool().size(), static_cast<std::size_t>(snow.burst)) << "the stream keeps it full";
  shot.eye += glm::vec3(-1000.0f, 40.0f, 300.0f);
  frames(1);
  expectAllInTheBox();
}

// At the lowest level the pool is smaller than the snow's first fill: the snow takes three
// quarters of it, and a coin's sparks still all show.
TEST_F(Particles, AtTheLowestLevelSnowLeavesRoomForAPickUpBurst) {
  Emitter& snow = emitter(Emitter::Kind::Snowfall);
  ASSERT_GT(static_cast<std::size_t>(snow.burst), ParticlePool::capacityFor(0));
  frames(60, 0);
  EXPECT_EQ(pool().size(), ParticlePool::capacityFor(0) * 3 / 4);
  burst(300, 1.0f);
  frames(1, 0);
  EXPECT_EQ(pool().size(), ParticlePool::capacityFor(0) * 3 / 4 + 300);
}

// Coin sparks play a few metres ahead of the camera and keep there while the bus drives on.
TEST_F(Particles, APickUpBurstPlaysAheadOfTheCameraAndTravelsWithIt) {
  emitter(Emitter::Kind::CoinBurst, {500.0f, 0.0f, 500.0f});
  frames(1);
  auto middle = [this] {
    glm::vec3 sum(0.0f);
    std::vector<ParticleInstance> all = drawn();
    for (const ParticleInstance& i : all) sum += glm::vec3(i.centreSize);
    return sum / static_cast<float>(all.size());
  };
  const glm::vec3 ahead = glm::normalize(shot.target - shot.eye);
  EXPECT_LT(glm::distance(middle(), shot.eye + ParticleSpawner::kInFront * ahead), 0.5f)
      << "wherever the object stands";
  shot.eye += glm::vec3(0.0f, 0.0f, 20.0f);
  shot.target += glm::vec3(0.0f, 0.0f, 20.0f);
  frames(3);
  EXPECT_LT(glm::distance(middle(), shot.eye + ParticleSpawner::kInFront * ahead), 1.0f);
}

TEST_F(Particles, AScenesParticlesGoWithItsEmitters) {
  Emitter& blast = burst(200, 60.0f);
  Emitter& snow = emitter(Emitter::Kind::Snowfall);
  frames(1);
  ASSERT_GT(pool().size(), 200u);
  engine.world().destroy(blast.gameObject());
  engine.world().destroy(snow.gameObject());
  frames(1);
  EXPECT_EQ(pool().size(), 0u);
}

}  // namespace
}  // namespace fb::test
