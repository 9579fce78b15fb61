// Timed sequences and delayed calls: when they resume, in what order, and when they are dropped.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "host/GameEngine.h"

namespace fb::test {
namespace {

using Frames = std::vector<std::uint64_t>;

std::uint64_t frameNow() {
  return Engine::current().clock().frame();
}

/// At frame `startAt` it asks for a delayed call and starts a sequence with the same delay, and
/// notes the frame in which each one arrives.
class Waiter final : public Behaviour<Waiter> {
 public:
  // Registers `ring` under the name "Ring", which is the name that `invoke` looks up.
  static ClassInfo describe() { return ClassInfo("Waiter").op("Ring", &Waiter::ring); }

  std::uint64_t startAt = 0;
  double delay = 0.0;
  Frames rung;
  Frames resumed;

  void onFrame() override {
    // onFrame runs every frame, so this guard makes the component ask exactly once, with the call
    // and the sequence asked in the same frame.
    if (frameNow() != startAt) return;
    invoke("Ring", delay);
    startSequence(wait());
  }
  void ring() { rung.push_back(frameNow()); }

 private:
  Sequence wait() {
    co_await seconds(delay);
    resumed.push_back(frameNow());
  }
};

TEST(SchedulerTiming, AWaitEndsAtTheFirstFrameWhoseTimeHasReachedIt) {
  struct Case {
    double dt;
    double delay;
    std::uint64_t frames;  // after the frame it was asked in
  };
  // The expected count is the delay divided by the frame time, rounded up, and at least 1. At
  // 1/60, 1.5 s is 90 frames and 0.02 s is 1.2 frames, so 2. Zero, negative and very short delays
  // still wait for the next frame.
  const Case cases[] = {
      {1.0 / 60, 1.5, 90},  {1.0 / 60, 0.0, 1},  {1.0 / 60, -1.0, 1},   {1.0 / 60, 1.0 / 60, 1},
      {1.0 / 60, 0.001, 1}, {1.0 / 60, 0.02, 2}, {1.0 / 60, 10.0, 600}, {1.0 / 30, 1.5, 45},
      {0.7, 2.1, 3},  // 0.7 as a float is just below 0.7: the sum falls short by a hair
  };
  for (const Case& c : cases) {
    // Starting at frame 0, at 1 and late at 1000 checks that the count does not depend on how much
    // time has already added up, rounding included.
    for (std::uint64_t startAt : {0u, 1u, 1000u}) {
      SCOPED_TRACE("dt " + std::to_string(c.dt) + ", wait " + std::to_string(c.delay) +
                   ", asked in frame " + std::to_string(startAt));
      GameEngine engine(GameOptions{});
      Waiter& waiter = engine.world().create("waiter").addComponent<Waiter>();
      waiter.startAt = startAt;
      waiter.delay = c.delay;
      // Runs three frames past the expected arrival. One that came late, or a second time, would
      // make the lists differ from the single expected frame.
      for (std::uint64_t f = 0; f < startAt + c.frames + 3; ++f) engine.frame(c.dt);
      EXPECT_EQ(waiter.rung, Frames{startAt + c.frames});
      EXPECT_EQ(waiter.resumed, Frames{startAt + c.frames});
    }
  }
}

// Declared ahead because Witness points to a Sequencer and Sequencer creates a Witness.
class Sequencer;

/// Lives in a sequence's frame; its destructor reads the owner, so a frame destroyed after its
/// owner is a use after free that the address sanitizer reports.
struct Witness {
  const Sequencer* owner;
  CallLog* log;
  ~Witness();
};

class Sequencer final : public Recording<Sequencer> {
 public:
  using Recording::Recording;
  static ClassInfo describe() { return ClassInfo("Sequencer"); }

  Sequence ticking(CallLog& log) {
    // This local lives in the coroutine's frame. As the loop below never ends, its destructor runs
    // only when the sequence is dropped, and its log line marks that moment.
    Witness witness{this, &log};
    for (;;) {
      co_await next_frame();
      log.add(label() + ".tick");
    }
  }
  Sequence route(CallLog& log) {
    log.add("boarding");
    co_await next_frame();
    log.add("depart " + std::to_string(frameNow()));
    // A wait of zero seconds still gives up the rest of this frame, so "arrive" comes one frame
    // after "depart".
    co_await seconds(0);
    log.add("arrive " + std::to_string(frameNow()));
  }
  // `text` is taken by value so that the coroutine holds its own copy across the wait. `log` is a
  // reference and has to outlive the sequence.
  Sequence after(double delay, std::string text, CallLog& log) {
    co_await seconds(delay);
    log.add(text);
  }
};

// Defined after Sequencer because it calls `label()`, which needs the complete class.
Witness::~Witness() {
  log->add("witness gone with " + owner->label());
}

// The co_return alone makes this a coroutine. It has no wait, so it finishes inside startSequence
// and must leave nothing behind in the scheduler.
Sequence immediate(CallLog& log) {
  log.add("done at once");
  co_return;
}

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, StartRunsTheFirstStepsAtOnceAndEachWaitEndsAFrameLater) {
  SteppingProbe& dispatcher =
      world().create("dispatcher").addComponent<SteppingProbe>(calls, "dispatcher");
  Sequencer& bus = world().create("bus").addComponent<Sequencer>(calls, "bus");
  step();
  calls.take();
  dispatcher.then("onFrame", [&] {
    // Runs up to the first wait before returning, which is why "boarding" is logged ahead of
    // "start returned".
    bus.startSequence(bus.route(calls));
    calls.add("start returned in " + std::to_string(frameNow()));
  });
  step();  // frame 1: the scheduler runs after the per-frame steps and must leave it alone
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "boarding", "start returned in 1"}));
  EXPECT_EQ(engine.scheduler().sequenceCount(), 1u);
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "depart 2"}));
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "arrive 3"}));
  EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);

  // Started between frames here, showing that the first steps do not need a running frame either.
  bus.startSequence(immediate(calls));
  EXPECT_EQ(calls.take(), (Lines{"done at once"}));
  EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

TEST_F(SchedulerTest, ASequenceEndsWithItsOwner) {
  struct Case {
    const char* name;
    // All removals share one signature so that they fit in one table; each uses the arguments it
    // needs.
    std::function<void(World&, SceneManager&, GameObject&)> removeOwner;
  };
  const Case cases[] = {
      {"destroyed at the end of the frame",
       [](World& w, SceneManager&, GameObject& o) { w.destroy(o); }},
      {"destroyed now", [](World& w, SceneManager&, GameObject& o) { w.destroyNow(o); }},
      {"its parent destroyed now",
       [](World& w, SceneManager&, GameObject& o) { w.destroyNow(*o.parent()); }},
      {"its scene unloaded", [](World&, SceneManager& s, GameObject&) { s.load("Empty"); }},
  };
  engine.scenes().add("Empty", [](World&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bus sits under a depot so that one of the cases can remove it by way of its parent.
    GameObject& depot = world().create("depot");
    GameObject& bus = world().create("bus", &depot);
    Sequencer& owner = bus.addComponent<Sequencer>(calls, "owner");
    // A neighbour's sequence must keep running.
    GameObject& other = world().create("other");
    // Without this the neighbour would go with the scene in the unload case, and its sequence with
    // it.
    other.keepAlive();
    Sequencer& neighbour = other.addComponent<Sequencer>(calls, "neighbour");
    owner.startSequence(owner.ticking(calls));
    neighbour.startSequence(neighbour.ticking(calls));
    step();
    calls.take();

    c.removeOwner(world(), engine.scenes(), bus);
    // Carries out the removals that wait for the end of the frame; for the immediate ones it is
    // just another frame.
    step();
    Lines lines = calls.take();
    std::erase(lines, "owner.tick");  // a deferred removal still lets it run this frame
    std::erase(lines, "neighbour.tick");
    // The order matters: the sequence's frame is freed after the owner's onDestroy but while the
    // owner can still be read, since the witness asks it for its label.
    EXPECT_EQ(lines, (Lines{"owner.onDisable", "owner.onDestroy", "witness gone with owner"}));
    step(3);
    EXPECT_EQ(calls.take(), (Lines{"neighbour.tick", "neighbour.tick", "neighbour.tick"}));
    // The one left is the neighbour's.
    EXPECT_EQ(engine.scheduler().sequenceCount(), 1u);

    world().destroyNow(other);
    // The depot is still there after the first two cases but already gone after the other two,
    // hence the lookup. Clearing up gives the next case a fresh start.
    if (GameObject* left = world().find("depot")) world().destroyNow(*left);
    calls.take();
  }
}

TEST_F(SchedulerTest, ADelayedCallReachesItsOperationByNameUnlessItsTargetIsGone) {
  Probe& stop = world().create("stop").addComponent<Probe>(calls, "stop");
  Probe& gone = world().create("gone").addComponent<Probe>(calls, "gone");
  stop.invoke("Ping", 0.5);
  gone.invoke("Ping", 0.5);
  EXPECT_EQ(engine.scheduler().callCount(), 2u);
  // Destroyed with its call still pending; that call must be dropped without a "gone.ping" line.
  world().destroyNow(gone.gameObject());
  calls.take();
  step(30);  // frames 0 to 29; half a second is reached in frame 30
  Lines lines = calls.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "stop.ping"), 0);
  // This is frame 30, the first whose time reaches the delay: 30 / 60 = 0.5 s.
  step();
  EXPECT_EQ(calls.take(), (Lines{"stop.ping"}));
  // Another second of frames shows that a delayed call is made once and does not repeat.
  step(60);
  EXPECT_EQ(calls.take(), Lines{});
  EXPECT_EQ(engine.scheduler().callCount(), 0u);
}

TEST_F(SchedulerTest, AnUnknownOperationIsAnErrorLineNotACall) {
  Probe& stop = world().create("stop").addComponent<Probe>(calls, "stop");
  stop.invoke("Honk", 0.5);
  EXPECT_TRUE(logged("Probe.Honk"));
  // The name is looked up when the call is asked for, so a bad one is reported at once and never
  // enters the queue.
  EXPECT_EQ(engine.scheduler().callCount(), 0u);
  calls.take();
  step(60);
  EXPECT_EQ(calls.take(), (Lines{"stop.onFirstFrame"}));
}

/// Its operation takes an int, which a delayed call cannot pass.
class Dial final : public Behaviour<Dial> {
 public:
  // Registering an operation with an argument is allowed; it is the delayed call that refuses it,
  // as the test below checks.
  static ClassInfo describe() { return ClassInfo("Dial").op("Turn", &Dial::turn); }
  int turns = 0;
  void turn(int by) { turns += by; }
};

TEST_F(SchedulerTest, AnOperationThatTakesAnArgumentIsAnErrorLineNotADelayedCall) {
  Dial& dial = world().create("dial").addComponent<Dial>();
  dial.invoke("Turn", 0.5);
  EXPECT_TRUE(logged("Trying to Invoke method: Dial.Turn takes an int, got no argument"));
  EXPECT_EQ(engine.scheduler().callCount(), 0u);
  step(60);
  EXPECT_EQ(dial.turns, 0);
}

TEST_F(SchedulerTest, DueCallsRunBeforeDueSequencesEachInTheOrderAsked) {
  Probe& first = world().create("first").addComponent<Probe>(calls, "first");
  Probe& second = world().create("second").addComponent<Probe>(calls, "second");
  Sequencer& bus = world().create("bus").addComponent<Sequencer>(calls, "bus");
  step();
  calls.take();
  // Both delays end in the same frame; the shorter one was asked later.
  first.invoke("Ping", 0.1);
  bus.startSequence(bus.after(0.1, "first sequence", calls));
  second.invoke("Ping", 0.09);
  bus.startSequence(bus.after(0.09, "second sequence", calls));
  // Asked after frame 0, both delays count from the time of frame 1. At 60 frames a second 0.1 s
  // is 6 frames and 0.09 s is 5.4, rounded up to 6, so everything is due in frame 7. These steps
  // cover frames 1 to 6.
  step(6);
  EXPECT_EQ(calls.take(), Lines{});
  step();
  // Calls come before sequences, and each group keeps the order of asking, not of length: the 0.1
  // s ones were asked first.
  EXPECT_EQ(calls.take(),
            (Lines{"first.ping", "second.ping", "first sequence", "second sequence"}));
}

class Counter final : public Behaviour<Counter> {
 public:
  static ClassInfo describe() { return ClassInfo("Counter").op("Count", &Counter::count); }
  // Indexed by frame number without a check, so the run must stay below 200 frames. The test's
  // expected counts have the same size, which lets the two vectors be compared whole.
  std::vector<int> callsAt = std::vector<int>(200, 0);  // calls made in each frame
  void count() { ++callsAt[frameNow()]; }
};

// Writes through references after each wait, so both targets must stay in place until the sequence
// is done.
Sequence twoWaits(double delay, std::uint64_t& firstAt, std::uint64_t& secondAt) {
  co_await seconds(delay);
  firstAt = frameNow();
  co_await next_frame();
  secondAt = frameNow();
}

TEST_F(SchedulerTest, TenThousandPendingCallsAndSequencesAllRun) {
  constexpr int kEach = 10000;
  // A fixed seed makes every run ask for the same delays.
  Random random(2024);
  Counter& counter = world().create("counter").addComponent<Counter>();
  std::vector<int> expectedCalls(200, 0);
  // Sized in full up front: the sequences hold references to the elements, which a later
  // reallocation would leave dangling.
  std::vector<std::uint64_t> due(kEach), firstAt(kEach, 0), secondAt(kEach, 0);
  for (int i = 0; i < kEach; ++i) {
    const int callFrames = random.range(1, 121);
    counter.invoke("Count", callFrames * kDt);
    // Everything is asked before frame 0, so a delay of n frames arrives in frame n and the count
    // can serve directly as the index.
    ++expectedCalls[static_cast<std::size_t>(callFrames)];
    due[i] = static_cast<std::uint64_t>(random.range(1, 121));
    counter.startSequence(twoWaits(static_cast<double>(due[i]) * kDt, firstAt[i], secondAt[i]));
  }
  EXPECT_EQ(engine.scheduler().callCount(), static_cast<std::size_t>(kEach));
  EXPECT_EQ(engine.scheduler().sequenceCount(), static_cast<std::size_t>(kEach));
  // Covers frames 0 to 124, enough for the longest delay and the extra frame of the second wait.
  step(125);
  EXPECT_EQ(counter.callsAt, expectedCalls);
  for (int i = 0; i < kEach; ++i) {
    // ASSERT stops at the first wrong sequence, where EXPECT could report thousands.
    ASSERT_EQ(firstAt[i], due[i]) << "sequence " << i;
    ASSERT_EQ(secondAt[i], due[i] + 1) << "sequence " << i;
  }
  EXPECT_EQ(engine.scheduler().callCount(), 0u);
  EXPECT_EQ(engine.scheduler().sequenceCount(), 0u);
}

}  // namespace
}  // namespace fb::test
