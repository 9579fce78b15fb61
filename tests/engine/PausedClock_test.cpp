// A time scale of 0 stops game time, as a paused level does: the physics, the delayed calls and
// the timed sequences that wait on game time hold, while unscaled waits go on.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"

namespace fb::test {
namespace {

/// Notes the frame in which each of its waits and delayed calls arrives.
class Timers final : public Behaviour<Timers> {
 public:
  static ClassInfo describe() { return ClassInfo("Timers").op("Ring", &Timers::ring); }

  std::vector<std::pair<std::string, std::uint64_t>> arrived;

  Sequence wait(WaitSeconds w, std::string what) {
    co_await w;
    arrived.emplace_back(std::move(what), Engine::current().clock().frame());
  }

 private:
  void ring() { arrived.emplace_back("call", Engine::current().clock().frame()); }
};

using Arrivals = std::vector<std::pair<std::string, std::uint64_t>>;

TEST(PausedClock, GameTimeStandsStillAtTimeScaleZeroWhileUnscaledTimeGoesOn) {
  GameEngine engine;
  Clock& clock = engine.clock();
  GameObject& crate = engine.world().create("Crate");
  crate.transform().setPosition({0.0f, 50.0f, 0.0f});
  crate.addComponent<RigidBody>().mass = 10.0f;
  crate.addComponent<Collider>();
  Timers& timers = engine.world().create("Timers").addComponent<Timers>();
  timers.invoke("Ring", 1.0);
  timers.startSequence(timers.wait(seconds(1.0), "game"));
  timers.startSequence(timers.wait(unscaledSeconds(1.0), "unscaled"));
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  };

  run(30);
  const float falling = crate.transform().position().y;
  EXPECT_LT(falling, 50.0f);
  clock.setTimeScale(0.0f);
  timers.startSequence(timers.wait(next_frame(), "next frame"));
  run(60);
  EXPECT_EQ(crate.transform().position().y, falling) << "no physics step while stopped";
  EXPECT_NEAR(clock.time(), 0.5, 1e-9);
  EXPECT_NEAR(clock.unscaledTime(), 1.5, 1e-9);
  EXPECT_EQ(timers.arrived, (Arrivals{{"unscaled", 60}}));

  clock.setTimeScale(1.0f);
  run(31);
  EXPECT_LT(crate.transform().position().y, falling) << "falls on once game time runs";
  EXPECT_EQ(timers.arrived,
            (Arrivals{{"unscaled", 60}, {"next frame", 90}, {"call", 120}, {"game", 120}}))
      << "the game-time waits end after a second of game time, the stop not counted";
}

}  // namespace
}  // namespace fb::test
