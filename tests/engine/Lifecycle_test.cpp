// The component lifecycle and the order of a frame, pinned callback by callback.

#include <string>

#include "engine/EngineFixture.h"
#include "engine/Ref.h"
#include "physics/ContactQueue.h"
#include "store/PrefStore.h"

namespace fb::test {
namespace {

using Lifecycle = EngineTest;

// Outside a build, addComponent itself makes both calls before it returns, so engine is fully
// enabled before door is even added.
TEST_F(Lifecycle, AddedOutsideABuildIsCreatedAndEnabledAtOnce) {
  GameObject& bus = world().create("bus");
  bus.addComponent<SteppingProbe>(calls, "engine");
  bus.addComponent<Probe>(calls, "door");
  EXPECT_EQ(calls.take(),
            (Lines{"engine.onCreate", "engine.onEnable", "door.onCreate", "door.onEnable"}));

  step();
  // First frames run as a pass of their own: both components get theirs before any onFrame. The
  // door has no onFrame of its own and so drops out after that pass.
  EXPECT_EQ(calls.take(), (Lines{"engine.onFirstFrame", "door.onFirstFrame", "engine.onFrame"}));
  step();
  EXPECT_EQ(calls.take(), (Lines{"engine.onFrame"}));
}

TEST_F(Lifecycle, ABuildDefersCreationToTheOutermostEndBuild) {
  world().beginBuild();
  GameObject& depot = world().create("depot");
  Probe& gate = depot.addComponent<Probe>(calls, "gate");
  // Set after the component was added, as a scene builder does: onCreate must still see it.
  gate.then("onCreate", [this] { calls.add("gate saw its builder's setting"); });
  GameObject& bay = world().create("bay", &depot);
  bay.addComponent<SteppingProbe>(calls, "bay");
  // This inner pair closes while the outer build is still open, so yard has to wait along with
  // depot and bay.
  world().beginBuild();
  world().create("yard").addComponent<Probe>(calls, "yard");
  world().endBuild();
  EXPECT_EQ(calls.take(), Lines{}) << "an inner endBuild is not the outermost";

  world().endBuild();
  // Each component gets its onCreate and onEnable together before the next one begins, with the
  // parent's component ahead of the child's.
  EXPECT_EQ(calls.take(),
            (Lines{"gate.onCreate", "gate saw its builder's setting", "gate.onEnable",
                   "bay.onCreate", "bay.onEnable", "yard.onCreate", "yard.onEnable"}));
  step();
  EXPECT_EQ(calls.take(),
            (Lines{"gate.onFirstFrame", "bay.onFirstFrame", "yard.onFirstFrame", "bay.onFrame"}));
}

TEST_F(Lifecycle, AnObjectCreatedInactiveWaitsUntilItIsActivated) {
  GameObject& bus = world().create("bus");
  bus.setActive(false);
  bus.addComponent<SteppingProbe>(calls, "bus");
  // The driver is not switched off itself. It waits only because its parent is inactive, so
  // activating bus is enough to create it.
  GameObject& driver = world().create("driver", &bus);
  driver.addComponent<SteppingProbe>(calls, "driver");
  GameObject& spare = world().create("spare", &bus);
  // Switched off in its own right, so activating bus later must not reach it: no line of spare
  // appears in the rest of the test.
  spare.setActive(false);
  spare.addComponent<Probe>(calls, "spare");
  step(3);
  EXPECT_EQ(calls.take(), Lines{});
  // Components that wait for activation are kept off the per-frame list, not skipped on each walk.
  EXPECT_EQ(world().frameStepCount(), 0u);

  bus.setActive(true);
  EXPECT_EQ(calls.take(),
            (Lines{"bus.onCreate", "bus.onEnable", "driver.onCreate", "driver.onEnable"}));
  step();
  EXPECT_EQ(calls.take(),
            (Lines{"bus.onFirstFrame", "driver.onFirstFrame", "bus.onFrame", "driver.onFrame"}));

  // Off and on again is only disable and enable: creation and the first frame happen once.
  bus.setActive(false);
  EXPECT_EQ(calls.take(), (Lines{"bus.onDisable", "driver.onDisable"}));
  step();
  EXPECT_EQ(calls.take(), Lines{});
  bus.setActive(true);
  EXPECT_EQ(calls.take(), (Lines{"bus.onEnable", "driver.onEnable"}));
  step();
  EXPECT_EQ(calls.take(), (Lines{"bus.onFrame", "driver.onFrame"}));
}

TEST_F(Lifecycle, DisabledBeforeItsFirstFrameItWaitsUntilEnabledAgain) {
  GameObject& bus = world().create("bus");
  SteppingProbe& wipers = bus.addComponent<SteppingProbe>(calls, "wipers");
  wipers.setEnabled(false);
  // Creation and enabling have already happened by the time setEnabled(false) runs, so what is
  // left waiting is the first frame alone.
  EXPECT_EQ(calls.take(), (Lines{"wipers.onCreate", "wipers.onEnable", "wipers.onDisable"}));
  step(3);
  EXPECT_EQ(calls.take(), Lines{});
  wipers.setEnabled(true);
  EXPECT_EQ(calls.take(), (Lines{"wipers.onEnable"}));
  step();
  EXPECT_EQ(calls.take(), (Lines{"wipers.onFirstFrame", "wipers.onFrame"}));

  // Added disabled inside a build: created, not enabled.
  world().beginBuild();
  SteppingProbe& horn = bus.addComponent<SteppingProbe>(calls, "horn");
  horn.setEnabled(false);
  world().endBuild();
  EXPECT_EQ(calls.take(), (Lines{"horn.onCreate"}));

  // Switched off by another component's first frame, before its own turn in the same pass.
  SteppingProbe& lights = bus.addComponent<SteppingProbe>(calls, "lights");
  SteppingProbe& indicator = bus.addComponent<SteppingProbe>(calls, "indicator");
  // The action runs within lights' own onFirstFrame, while indicator is still due in the same
  // pass. Its first frame must then be held back, not lost.
  lights.then("onFirstFrame", [&indicator] { indicator.setEnabled(false); });
  calls.take();
  step();
  // The wipers step first because they were enabled before lights. The horn is still disabled, and
  // the indicator gets neither a first frame nor a frame step.
  EXPECT_EQ(calls.take(), (Lines{"lights.onFirstFrame", "indicator.onDisable", "wipers.onFrame",
                                 "lights.onFrame"}));
  horn.setEnabled(true);
  indicator.setEnabled(true);
  step();
  // The per-frame order is the order of enabling, not of adding: horn was added before lights but
  // enabled after it, so it steps after it.
  EXPECT_EQ(calls.take(), (Lines{"horn.onEnable", "indicator.onEnable", "horn.onFirstFrame",
                                 "indicator.onFirstFrame", "wipers.onFrame", "lights.onFrame",
                                 "horn.onFrame", "indicator.onFrame"}));
}

TEST_F(Lifecycle, ActivationChangesInsideCallbacksTakeEffectAtOnce) {
  // onEnable switches its own object off again: the rest of the object is left alone.
  GameObject& bus = world().create("bus");
  bus.setActive(false);
  Probe& first = bus.addComponent<Probe>(calls, "first");
  bus.addComponent<Probe>(calls, "second");
  // The action runs as soon as first.onEnable is recorded, in the middle of activating bus. The
  // second component has not been created yet and must stay that way.
  first.then("onEnable", [&bus] { bus.setActive(false); });
  bus.setActive(true);
  EXPECT_EQ(calls.take(), (Lines{"first.onCreate", "first.onEnable", "first.onDisable"}));
  bus.setActive(true);
  // An action set with then() runs once, so this activation goes through. The first component was
  // created before and is only enabled, while the second gets its delayed onCreate now.
  EXPECT_EQ(calls.take(), (Lines{"first.onEnable", "second.onCreate", "second.onEnable"}));

  // Activated during the per-frame walk: created and enabled at once, stepped from next frame.
  SteppingProbe& dispatcher =
      world().create("dispatcher").addComponent<SteppingProbe>(calls, "dispatcher");
  GameObject& coach = world().create("coach");
  coach.setActive(false);
  coach.addComponent<SteppingProbe>(calls, "coach");
  // Uses up the dispatcher's first frame, so the steps below show only what its actions cause.
  step();
  calls.take();
  dispatcher.then("onFrame", [&coach] { coach.setActive(true); });
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "coach.onCreate", "coach.onEnable"}));
  step();
  // The coach's first frame comes ahead of the dispatcher's step, although it was the dispatcher
  // that activated it: the first-frame pass precedes the whole walk.
  EXPECT_EQ(calls.take(), (Lines{"coach.onFirstFrame", "dispatcher.onFrame", "coach.onFrame"}));

  // Switched off by an earlier step of the walk: no onFrame after its onDisable.
  SteppingProbe& coachProbe = *coach.getComponent<SteppingProbe>();
  // The dispatcher was enabled earlier and so steps before the coach, which is still due in this
  // walk when it is switched off.
  dispatcher.then("onFrame", [&coachProbe] { coachProbe.setEnabled(false); });
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "coach.onDisable"}));

  // Switched on again during the walk, already started: it still waits for the next frame.
  dispatcher.then("onFrame", [&coachProbe] { coachProbe.setEnabled(true); });
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "coach.onEnable"}));
  step();
  // There is no onFirstFrame here: the coach had it before it was switched off, and enabling it
  // again does not repeat it.
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame", "coach.onFrame"}));
  coachProbe.setEnabled(false);

  // Enabled by a first frame: it starts in the same pass and steps this frame.
  SteppingProbe& ticket = world().create("ticket").addComponent<SteppingProbe>(calls, "ticket");
  // Here the enabling happens in the first-frame pass, before the walk begins, so the coach steps
  // in this very frame. In the case above it was enabled during the walk and had to wait.
  ticket.then("onFirstFrame", [&coachProbe] { coachProbe.setEnabled(true); });
  calls.take();
  step();
  EXPECT_EQ(calls.take(), (Lines{"ticket.onFirstFrame", "coach.onEnable", "dispatcher.onFrame",
                                 "ticket.onFrame", "coach.onFrame"}));
}

TEST_F(Lifecycle, ReparentingAcrossAnInactiveParentDisablesAndEnables) {
  GameObject& shelf = world().create("shelf");
  shelf.setActive(false);
  GameObject& bus = world().create("bus");
  bus.addComponent<Probe>(calls, "bus");
  calls.take();
  // Only the inherited state changes. The bus stays active itself, which is why clearing the
  // parent below enables it again without a setActive call.
  bus.setParent(&shelf);
  EXPECT_EQ(calls.take(), (Lines{"bus.onDisable"}));
  bus.setParent(nullptr);
  EXPECT_EQ(calls.take(), (Lines{"bus.onEnable"}));

  // Unlike bus, coach starts out under the inactive shelf, so its component has never been
  // created, and leaving the shelf brings onCreate as well as onEnable.
  GameObject& coach = world().create("coach", &shelf);
  coach.addComponent<Probe>(calls, "coach");
  EXPECT_EQ(calls.take(), Lines{});
  coach.setParent(nullptr);
  EXPECT_EQ(calls.take(), (Lines{"coach.onCreate", "coach.onEnable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroys) {
  SteppingProbe& dispatcher =
      world().create("dispatcher").addComponent<SteppingProbe>(calls, "dispatcher");
  GameObject& bus = world().create("bus");
  bus.addComponent<SteppingProbe>(calls, "bus");
  GameObject& driver = world().create("driver", &bus);
  Probe& driverProbe = driver.addComponent<Probe>(calls, "driver");
  Ref<GameObject> busRef(&bus);
  Ref<GameObject> driverRef(&driver);
  Ref<Probe> driverProbeRef(&driverProbe);
  step();
  calls.take();

  // Runs during the walk, with bus still to be stepped. Both references must stay valid after the
  // request, and bus must still get its onFrame.
  dispatcher.then("onFrame", [&] {
    world().destroy(bus);
    world().destroy(bus);  // asking twice destroys once
    calls.add(busRef && driverProbeRef ? "still there" : "gone");
  });
  step();
  // The whole tree is disabled before anything in it is destroyed, parent first in both passes, so
  // the driver's onDisable comes before the bus's onDestroy.
  EXPECT_EQ(calls.take(),
            (Lines{"dispatcher.onFrame", "still there", "bus.onFrame", "bus.onDisable",
                   "driver.onDisable", "bus.onDestroy", "driver.onDestroy"}));
  EXPECT_FALSE(busRef);
  EXPECT_FALSE(driverRef);
  EXPECT_FALSE(driverProbeRef);
  // Only the dispatcher is left, so the driver went with its parent although only bus was named in
  // the request.
  EXPECT_EQ(world().objectCount(), 1u);
  EXPECT_EQ(world().roots().size(), 1u);
  step();
  EXPECT_EQ(calls.take(), (Lines{"dispatcher.onFrame"}));
}

TEST_F(Lifecycle, DestroyNowCallsOnlyWhatTheComponentReached) {
  // Each case puts a fresh probe into one state, then lists the callbacks still owed to it. The
  // lambdas capture nothing, which is what lets them convert to plain function pointers.
  struct Case {
    const char* name;
    void (*prepare)(GameObject&, Probe&);
    Lines expected;
  };
  const Case cases[] = {
      {"active and enabled", [](GameObject&, Probe&) {}, {"p.onDisable", "p.onDestroy"}},
      {"deactivated", [](GameObject& o, Probe&) { o.setActive(false); }, {"p.onDestroy"}},
      {"disabled", [](GameObject&, Probe& p) { p.setEnabled(false); }, {"p.onDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = world().create(c.name);
    Probe& p = o.addComponent<Probe>(calls, "p");
    Ref<Probe> ref(&p);
    c.prepare(o, p);
    // Drops what the preparation itself recorded. In the deactivated case onDisable has been
    // called by now, so destroyNow must add only onDestroy.
    calls.take();
    world().destroyNow(o);
    EXPECT_EQ(calls.take(), c.expected);
    EXPECT_FALSE(ref);
  }

  // Never active, so never created: nothing to undo.
  GameObject& shelf = world().create("shelf");
  shelf.setActive(false);
  shelf.addComponent<Probe>(calls, "p");
  world().destroyNow(shelf);
  EXPECT_EQ(calls.take(), Lines{});
  // No frame has been stepped in this test, so reaching zero shows that destroyNow removed the
  // shelf and every object of the loop without waiting for a frame's end.
  EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(Lifecycle, OnlyComponentsThatOverrideOnFrameAreOnThePerFrameList) {
  GameObject& bus = world().create("bus");
  bus.addComponent<Probe>(calls, "door");
  bus.addComponent<Probe>(calls, "seat");
  SteppingProbe& motor = bus.addComponent<SteppingProbe>(calls, "motor");
  GameObject& coach = world().create("coach");
  coach.addComponent<SteppingProbe>(calls, "coach");
  // Two of the four components override onFrame: motor and coach.
  EXPECT_EQ(world().frameStepCount(), 2u);
  step();

  world().instantiate(bus);  // the copy steps too, and its plain components still do not
  // The motor, the coach and the copy's motor make three. Disabling the first and destroying the
  // second then leaves one.
  EXPECT_EQ(world().frameStepCount(), 3u);

  motor.setEnabled(false);
  EXPECT_EQ(world().frameStepCount(), 2u);
  world().destroyNow(coach);
  EXPECT_EQ(world().frameStepCount(), 1u);
  calls.take();
  step();
  // The copy carries the same labels and log as its original. The originals had their first frames
  // in the earlier step, so these three are the copy's, and its motor is the one left stepping.
  EXPECT_EQ(calls.take(), (Lines{"door.onFirstFrame", "seat.onFirstFrame", "motor.onFirstFrame",
                                 "motor.onFrame"}))
      << "only the copy's motor steps";
  EXPECT_EQ(world().frameStepCount(), 1u);
}

TEST_F(Lifecycle, InstantiateCreatesTheCopyOnlyOnceItIsWhole) {
  // The template sits under an inactive shelf, so it never runs itself.
  GameObject& shelf = world().create("shelf");
  shelf.setActive(false);
  GameObject& bus = world().create("bus", &shelf);
  Probe& busProbe = bus.addComponent<Probe>(calls, "bus");
  world().create("seat", &bus).addComponent<SteppingProbe>(calls, "seat");
  // The action is copied along with the probe. As the template never runs, its own action is never
  // used up, and every copy made below gets a fresh one. The copy is the newest root, so back()
  // finds it.
  busProbe.then("onCreate", [this] {
    GameObject* seat = world().roots().back()->find("seat");
    calls.add(seat && seat->getComponent<SteppingProbe>() ? "seat is there" : "no seat");
  });

  GameObject& copy = world().instantiate(bus);
  EXPECT_EQ(copy.parent(), nullptr);
  // The seat is already in place during bus.onCreate, yet its own onCreate comes only after
  // bus.onEnable: the tree is copied whole first, then created one component at a time.
  EXPECT_EQ(calls.take(), (Lines{"bus.onCreate", "seat is there", "bus.onEnable", "seat.onCreate",
                                 "seat.onEnable"}));

  // A component that copies in its own onCreate: the copy runs inside that call, and nothing
  // else (its own onEnable, its neighbours) runs before the onCreate has returned.
  GameObject& depot = world().create("depot");
  depot.setActive(false);
  Probe& spawner = depot.addComponent<Probe>(calls, "spawner");
  depot.addComponent<Probe>(calls, "gate");
  // Creating the copy nests inside the spawner's onCreate. The line added after instantiate marks
  // where that call ends, so anything of the depot's that ran too early would show up before it.
  spawner.then("onCreate", [&] {
    world().instantiate(bus);
    calls.add("spawner.onCreate returns");
  });
  depot.setActive(true);
  EXPECT_EQ(calls.take(),
            (Lines{"spawner.onCreate", "bus.onCreate", "seat is there", "bus.onEnable",
                   "seat.onCreate", "seat.onEnable", "spawner.onCreate returns", "spawner.onEnable",
                   "gate.onCreate", "gate.onEnable"}));

  // Inside a build the copy waits for the outermost endBuild like everything else.
  world().beginBuild();
  world().instantiate(bus);
  EXPECT_EQ(calls.take(), Lines{});
  world().endBuild();
  EXPECT_EQ(calls.take(), (Lines{"bus.onCreate", "seat is there", "bus.onEnable", "seat.onCreate",
                                 "seat.onEnable"}));
}

// Records a line on each side of a single wait, so a test can tell the frame it was started in
// from the frame it resumed in.
Sequence oneStep(CallLog& log) {
  log.add("sequence started");
  co_await next_frame();
  log.add("sequence resumed");
}

// A frame of hours once ran a physics step for every 1/60 s of it; now it is slowed to a second.
TEST_F(Lifecycle, ALongFrameIsSlowedToASecondOfSixtyPhysicsSteps) {
  world().create("wheels").addComponent<PhysicsProbe>(calls, "wheels");
  // Uses up an ordinary frame first, so that the count below belongs to the long frame alone.
  step();
  calls.take();
  const double before = engine.clock().time();
  // The clock must advance by kLongestFrame and not by the 1e9 seconds passed in. At 1/60 s a
  // step, that one second gives the 60 physics steps expected.
  engine.frame(1e9);
  EXPECT_DOUBLE_EQ(engine.clock().time() - before, Engine::kLongestFrame);
  EXPECT_EQ(calls.take(), Lines(60, "wheels.onFixedStep"));
  engine.frame(Engine::kLongestFrame);
  EXPECT_EQ(calls.take().size(), 60u) << "a frame of just the longest is not slowed";
}

TEST_F(Lifecycle, AFrameRunsItsStepsInOrder) {
  // Both start at values that fail the checks at the end, so a build that never ran cannot pass
  // unnoticed.
  double buildTime = -1.0;
  bool saveStillPending = false;
  // Loaded first so that the Route load has a scene to clear away. As it is added first, Route
  // gets index 1 in the "loaded" line.
  engine.scenes().add("Depot",
                      [this](World& w) { w.create("old").addComponent<Probe>(calls, "old"); });
  engine.scenes().add("Route", [&](World& w) {
    buildTime = engine.clock().time();
    saveStillPending = engine.service<PrefStore>().hasPendingChanges();
    calls.add("build Route");
    w.create("route").addComponent<Probe>(calls, "route");
  });
  engine.scenes().loadNow("Depot");

  GameObject& keeper = world().create("keeper");
  // As a kept root, the keeper survives the Route load together with its child "late", so none of
  // their components appears among the destroy lines.
  keeper.keepAlive();
  SteppingProbe& walker = keeper.addComponent<SteppingProbe>(calls, "walker");
  keeper.addComponent<PhysicsProbe>(calls, "wheels");
  // Subscribed after Depot was loaded, so it hears of Route alone.
  engine.scenes().onLoaded(walker, [this](const std::string& name, int index) {
    calls.add("loaded " + name + " " + std::to_string(index));
  });
  GameObject& bus = world().create("bus");
  Probe& body = bus.addComponent<Probe>(calls, "body");
  SteppingProbe& wakeup = bus.addComponent<SteppingProbe>(calls, "wakeup");
  wakeup.setEnabled(false);
  // Enabled on being added, then disabled. It still receives contacts and onDestroy below, but
  // gets no second onDisable when the scene goes.
  bus.addComponent<Probe>(calls, "asleep").setEnabled(false);
  Collider& stop = world().create("stop").addComponent<Collider>();
  stop.isTrigger = true;
  GameObject& doomed = world().create("doomed");
  doomed.addComponent<Probe>(calls, "doomed");
  // Asked during a frame, so that they are due in the next one.
  walker.then("onFrame", [&] {
    walker.invoke("Ping", 0.0);
    walker.startSequence(oneStep(calls));
  });
  step();
  calls.take();

  // Added after that step, so its first frame is still owed when the tested frame begins.
  world().create("late", &keeper).addComponent<Probe>(calls, "late");
  // Contacts are only queued here and are delivered inside the next step. The trigger is raised
  // before the collision, and they arrive in that order.
  engine.service<ContactQueue>().raiseTrigger(bus, stop);
  engine.service<ContactQueue>().raiseCollision(bus,
                                                Collision{Ref<GameObject>(&stop.gameObject()), {}});
  // Enables wakeup while the trigger is still being delivered, so its onEnable falls between the
  // body's onTriggerEnter and its own. Its first frame then needs a second first-frame pass after
  // the contacts.
  body.then("onTriggerEnter", [&wakeup] { wakeup.setEnabled(true); });
  double walkTime = -1.0;
  // The earlier onFrame action was removed when it ran, so this one takes its place. It asks for a
  // destroy, a scene load and a save in the middle of the walk, and the expected order shows each
  // carried out later in the same frame.
  walker.then("onFrame", [&] {
    walkTime = engine.clock().time();
    world().destroy(doomed);
    engine.scenes().load("Route");
    engine.service<PrefStore>().setInt("fares", 3);
  });
  calls.take();
  const double frameStart = engine.clock().time();
  step();
  // Unloading goes through the roots last first: bus goes before the older "old". The stop is
  // cleared too but leaves no line, since a Collider does not write to this log.
  EXPECT_EQ(calls.take(), (Lines{
                              // first-frame steps of what was enabled since the last frame
                              "late.onFirstFrame",
                              // physics steps: one, as the frame is one step long
                              "wheels.onFixedStep",
                              // contacts, to every component of the body, enabled or not
                              "body.onTriggerEnter",
                              "wakeup.onEnable",
                              "wakeup.onTriggerEnter",
                              "asleep.onTriggerEnter",
                              "body.onCollisionStart",
                              "wakeup.onCollisionStart",
                              "asleep.onCollisionStart",
                              // first-frame steps of what the contacts enabled
                              "wakeup.onFirstFrame",
                              // per-frame steps
                              "walker.onFrame",
                              "wakeup.onFrame",
                              // delayed calls, then timed sequences
                              "walker.ping",
                              "sequence resumed",
                              // deferred destroys
                              "doomed.onDisable",
                              "doomed.onDestroy",
                              // the scene load: roots not kept alive, last first, then the build
                              "body.onDisable",
                              "wakeup.onDisable",
                              "body.onDestroy",
                              "wakeup.onDestroy",
                              "asleep.onDestroy",
                              "old.onDisable",
                              "old.onDestroy",
                              "build Route",
                              "route.onCreate",
                              "route.onEnable",
                              "loaded Route 1",
                          }));
  EXPECT_TRUE(saveStillPending) << "the save store commits after the scene load";
  // Pending during the build and no longer pending once the frame has returned, so the commit
  // falls between the two.
  EXPECT_FALSE(engine.service<PrefStore>().hasPendingChanges());
  // The walk and the build read the same time as before the step. The clock moves on by kDt only
  // after both, so everything in one frame sees a single time.
  EXPECT_EQ(walkTime, frameStart);
  EXPECT_EQ(buildTime, frameStart);
  EXPECT_DOUBLE_EQ(engine.clock().time(), frameStart + kDt);
}

}  // namespace
}  // namespace fb::test
