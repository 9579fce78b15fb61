// Engine services the device code builds on: removing one component, a scene-load subscriber
// for the whole run, and log lines posted from other threads.

#include <gtest/gtest.h>

#include <thread>

#include "engine/EngineFixture.h"

namespace fb {
namespace {

using test::Lines;
using test::Probe;
using test::SteppingProbe;

class EngineAdditions : public test::EngineTest {};

// Never ends by itself, so only the destruction of its component can stop the lines. It waits
// before the first line, so starting it records nothing.
Sequence forever(test::CallLog& calls) {
  for (;;) {
    co_await next_frame();
    calls.add("sequence step");
  }
}

TEST_F(EngineAdditions, ADestroyedComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
  GameObject& object = world().create("monitor");
  Probe& kept = object.addComponent<Probe>(calls, "kept");
  SteppingProbe& doomed = object.addComponent<SteppingProbe>(calls, "doomed");
  doomed.startSequence(forever(calls));
  // Gets the first-frame callbacks out of the way, so that the next take holds only what the
  // destroy frame caused.
  step();
  calls.take();

  Ref<Component> ref(&doomed);
  world().destroy(doomed);
  world().destroy(doomed);  // asked twice, done once
  EXPECT_TRUE(ref) << "until the end of the frame";
  step();
  // The component still gets its frame step and its sequence step in the frame it is destroyed in,
  // and the second request adds no second onDisable or onDestroy.
  EXPECT_EQ(calls.take(),
            (Lines{"doomed.onFrame", "sequence step", "doomed.onDisable", "doomed.onDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.getComponent<SteppingProbe>(), nullptr);
  EXPECT_EQ(object.getComponent<Probe>(), &kept);
  step();
  EXPECT_EQ(calls.take(), Lines{}) << "neither its frame step nor its sequence runs on";
}

TEST_F(EngineAdditions, ASubscriberForTheRunHearsOnlyTheLoadsThatBeginAfterIt) {
  Lines heard;
  // The subscription is made inside the scene's build, so every load of Splash adds another one.
  engine.scenes().add("Splash", [this, &heard](World&) {
    engine.scenes().onLoaded([&heard](const std::string& name, int index) {
      heard.push_back(name + " " + std::to_string(index));
    });
  });
  engine.scenes().add("Menu", [](World&) {});
  engine.scenes().loadNow("Splash");
  EXPECT_EQ(heard, Lines{}) << "the load it subscribed in is not announced to it";
  engine.scenes().loadNow("Menu");
  EXPECT_EQ(heard, Lines{"Menu 1"});
  engine.scenes().loadNow("Splash");  // subscribes a second time
  engine.scenes().loadNow("Menu");
  // The second Splash load is heard by the first subscription alone, giving "Splash 0". Both then
  // hear Menu, which gives "Menu 1" twice.
  EXPECT_EQ(heard, (Lines{"Menu 1", "Splash 0", "Menu 1", "Menu 1"}))
      << "with no owner, it is never dropped";
}

TEST_F(EngineAdditions, LinesPostedFromOtherThreadsJoinTheLogAtTheNextFrameInOrder) {
  std::thread worker([this] {
    for (int i = 0; i < 100; ++i)
      engine.log().post(LogLine::Level::Info, "worker " + std::to_string(i));
  });
  // Joined before the log is read, so all the lines have been posted and no other thread is using
  // the log.
  worker.join();
  EXPECT_FALSE(logged("worker 0", LogLine::Level::Info)) << "not before the next frame";
  step();
  ASSERT_EQ(engine.log().count("worker "), 100u);
  std::size_t next = 0;
  for (const LogLine& line : engine.log().lines()) {
    // Searching backwards from position 0 matches only at the start of the text, so the engine's
    // own lines are passed over.
    if (line.text.rfind("worker ", 0) != 0) continue;
    // The counter moves only on worker lines, so a swapped pair such as 1 before 0 fails at once.
    EXPECT_EQ(line.text, "worker " + std::to_string(next++));
  }
}

}  // namespace
}  // namespace fb
