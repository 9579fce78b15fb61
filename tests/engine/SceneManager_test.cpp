// Scene loads (what goes, what stays, who hears of it) and finding objects in what is loaded.

#include <algorithm>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/Ref.h"

namespace fb::test {
namespace {

/// Three scenes, each one root with a child, every object with a probe.
class SceneTest : public EngineTest {
 protected:
  // Scenes are numbered in the order they are added, so Menu is 0, Depot 1 and Route 2, which the
  // tests below rely on. The builders run when a scene is loaded, long after this loop; capturing
  // `name` by value is enough because it points to a string literal.
  void SetUp() override {
    for (const char* name : {"Menu", "Depot", "Route"}) {
      engine.scenes().add(name, [this, name](World& w) {
        GameObject& root = w.create(name);
        root.addComponent<Probe>(calls, name);
        w.create("sign", &root).addComponent<Probe>(calls, std::string(name) + "/sign");
      });
    }
  }
};

TEST_F(SceneTest, ALoadReplacesEveryRootThatIsNotKeptAlive) {
  ASSERT_TRUE(engine.scenes().loadNow("Menu"));
  EXPECT_EQ(calls.take(),
            (Lines{"Menu.onCreate", "Menu.onEnable", "Menu/sign.onCreate", "Menu/sign.onEnable"}));
  // The radio is kept alive as a root and its speaker has to survive through it. The tuner starts
  // as a child of the Menu, so it survives only if keepAlive detaches it from a root that is about
  // to go.
  GameObject& radio = world().create("radio");
  GameObject& speaker = world().create("speaker", &radio);
  speaker.addComponent<Probe>(calls, "speaker");
  radio.keepAlive();
  GameObject& tuner = world().create("tuner", world().find("Menu"));
  {
    BrokenContracts broken;
    tuner.keepAlive();  // a child is made a root first
    EXPECT_EQ(broken.take().size(), 1u) << "keepAlive is for roots";
  }
  Ref<GameObject> menu(world().find("Menu"));
  Ref<GameObject> speakerRef(&speaker);
  Ref<GameObject> tunerRef(&tuner);
  // Lets the pending first-frame steps run and then drops their lines, so the list checked after
  // the load holds nothing but the load itself.
  step();
  calls.take();

  ASSERT_TRUE(engine.scenes().load("Depot"));
  EXPECT_TRUE(menu) << "a load waits for the end of the frame";
  EXPECT_EQ(engine.scenes().activeScene(), "Menu");
  step();
  // The old scene is taken down completely before the new one is built: disables first, then
  // destroys, parent before child. The speaker has no line, as a kept object is not disabled or
  // enabled again by a load. The new scene's first-frame steps are missing too, since the load is
  // done at the end of the frame.
  EXPECT_EQ(calls.take(), (Lines{"Menu.onDisable", "Menu/sign.onDisable", "Menu.onDestroy",
                                 "Menu/sign.onDestroy", "Depot.onCreate", "Depot.onEnable",
                                 "Depot/sign.onCreate", "Depot/sign.onEnable"}));
  EXPECT_FALSE(menu);
  EXPECT_TRUE(speakerRef);
  EXPECT_TRUE(tunerRef);
  EXPECT_EQ(tuner.parent(), nullptr);
  EXPECT_EQ(radio.scene(), World::kKeptAliveScene);
  EXPECT_EQ(engine.scenes().activeScene(), "Depot");
  EXPECT_EQ(engine.scenes().activeIndex(), 1);
  ASSERT_NE(world().find("Depot"), nullptr);
  EXPECT_EQ(world().find("Depot")->scene(), 1);
  // The roots are radio, tuner and Depot; the speaker and the Depot's sign are children and do not
  // count.
  EXPECT_EQ(world().roots().size(), 3u);
  step();
  EXPECT_EQ(calls.take(), (Lines{"Depot.onFirstFrame", "Depot/sign.onFirstFrame"}));
}

TEST_F(SceneTest, OnLoadedHearsTheNameAndIndexOfEachLoadWhileItsOwnerLives) {
  engine.scenes().loadNow("Menu");
  GameObject& manager = world().create("manager");
  manager.keepAlive();
  Probe& keeper = manager.addComponent<Probe>(calls, "manager");
  // The first argument is the owner of the subscription. The manager is kept alive, so this
  // handler lasts over several loads until the manager is destroyed.
  engine.scenes().onLoaded(keeper, [this](const std::string& name, int index) {
    calls.add("manager heard " + name + " " + std::to_string(index));
  });
  // Owned by a probe of the Menu, which the next load removes. The handler must be dropped with
  // it, before the subscribers are told about Route.
  engine.scenes().onLoaded(
      *world().find("Menu")->getComponent<Probe>(),
      [this](const std::string& name, int) { calls.add("menu heard " + name); });
  // Spawns a panel per stop on each load, every panel subscribing too, so the list of
  // subscribers grows while this handler runs.
  const char* tag = "spawner";
  engine.scenes().onLoaded(keeper, [this, tag](const std::string& name, int) {
    for (int i = 0; i < 8; ++i) {
      Probe& panel = world().create("panel").addComponent<Probe>(calls, "panel");
      engine.scenes().onLoaded(panel, [](const std::string&, int) {});
    }
    // `tag` is read after the loop on purpose: if the growing list moved or freed the running
    // handler, its captures would no longer be valid here.
    calls.add(std::string(tag) + " heard " + name);
  });
  calls.take();

  ASSERT_TRUE(engine.scenes().load(2));
  step();
  Lines lines = calls.take();
  // Counts single lines instead of comparing the whole list, because the scene's probes and the
  // eight panels write their own lines in the same step.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "manager heard Route 2"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "spawner heard Route"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "menu heard Route"), 0)
      << "its owner went with the Menu";
  EXPECT_EQ(engine.scenes().activeScene(), "Route");

  ASSERT_TRUE(engine.scenes().load("Menu"));
  step();
  lines = calls.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "manager heard Menu 0"), 1);
  EXPECT_EQ(engine.scenes().activeIndex(), 0);

  // Ends both handlers owned by `keeper`. The panels' handlers write nothing, so no line with
  // "heard" may appear after the next load.
  world().destroyNow(manager);
  ASSERT_TRUE(engine.scenes().load("Depot"));
  step();
  lines = calls.take();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("heard") != l.npos; }),
            0);
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorLineAndChangesNothing) {
  engine.scenes().loadNow("Menu");
  step();
  calls.take();

  EXPECT_FALSE(engine.scenes().load("Terminus"));
  EXPECT_TRUE(logged("Terminus"));
  EXPECT_FALSE(engine.scenes().loadNow("Terminus"));
  // With three scenes the valid indexes are 0 to 2, so 3 is the first one past the end and -1 the
  // first below.
  EXPECT_FALSE(engine.scenes().load(3));
  EXPECT_TRUE(logged("index 3"));
  EXPECT_FALSE(engine.scenes().load(-1));
  EXPECT_TRUE(logged("index -1"));
  step();
  // The Menu's first-frame steps ran before the log was cleared, so an empty list shows that
  // nothing was unloaded or built.
  EXPECT_EQ(calls.take(), Lines{});
  EXPECT_EQ(engine.scenes().activeScene(), "Menu");

  // A failed request does not cancel a good one made earlier in the frame.
  EXPECT_TRUE(engine.scenes().load("Depot"));
  EXPECT_FALSE(engine.scenes().load("Terminus"));
  step();
  EXPECT_EQ(engine.scenes().activeScene(), "Depot");
}

TEST_F(SceneTest, ADuplicateThatRemovesItselfWhileTheSceneIsBuiltNeverRuns) {
  // The usual kept-alive manager: the first one keeps itself, a later copy destroys itself.
  Ref<GameObject> first;
  // Numbers each copy in its label: 1 is the one that stays, 2 comes from the deferred load and 3
  // from the immediate one.
  int built = 0;
  engine.scenes().add("Garage", [&](World& w) {
    GameObject& manager = w.create("manager");
    auto& probe = manager.addComponent<SteppingProbe>(calls, "manager " + std::to_string(++built));
    // Registered after addComponent and still expected to catch onCreate, so the test relies on
    // onCreate waiting during a scene build. `o` is captured as a pointer by value because
    // `manager` is a local of the builder, while `first` is shared by all the loads.
    probe.then("onCreate", [this, &first, o = &manager] {
      // On the first load the ref is absent, so the manager records and keeps itself. On later
      // loads manager 1 is still alive, and the copy takes this branch.
      if (first) {
        world().destroy(*o);
        return;
      }
      first = o;
      o->keepAlive();
    });
  });
  engine.scenes().loadNow("Garage");
  step();
  calls.take();

  engine.scenes().load("Garage");
  step();
  // Manager 1 runs its frame before the load, which waits for the frame's end. Manager 2 is
  // created and destroyed within that load, so it gets neither onFirstFrame nor onFrame.
  EXPECT_EQ(calls.take(), (Lines{"manager 1.onFrame", "manager 2.onCreate", "manager 2.onEnable",
                                 "manager 2.onDisable", "manager 2.onDestroy"}));
  // The first load of a run is done at once, outside any frame.
  engine.scenes().loadNow("Garage");
  // No step comes between the load and this check, so the copy's deferred destroy must be carried
  // out before loadNow returns, not left for the next frame.
  EXPECT_EQ(calls.take(), (Lines{"manager 3.onCreate", "manager 3.onEnable", "manager 3.onDisable",
                                 "manager 3.onDestroy"}));
  step();
  EXPECT_EQ(calls.take(), (Lines{"manager 1.onFrame"}));
  EXPECT_EQ(world().roots().size(), 1u);
}

using WorldQueries = EngineTest;

TEST_F(WorldQueries, FindPrefersActiveObjectsThenHierarchyOrder) {
  GameObject& depot = world().create("depot");
  depot.setActive(false);
  GameObject& parkedStop = world().create("stop", &depot);  // inactive through its parent
  parkedStop.addComponent<Collider>();
  GameObject& route = world().create("route");
  GameObject& closedStop = world().create("stop", &route);
  closedStop.setActive(false);
  GameObject& openStop = world().create("stop", &route);
  Collider& openVolume = openStop.addComponent<Collider>();

  // In hierarchy order the stops are parkedStop, closedStop and openStop. The first two are
  // inactive, one through its parent and one by itself, so the last one wins.
  EXPECT_EQ(world().find("stop"), &openStop);
  EXPECT_EQ(world().findObjectOfType<Collider>(), &openVolume);
  EXPECT_EQ(world().findByClass(openVolume.classInfo()), &openVolume);
  // Looks among the route's own children in order, so the inactive first stop is found ahead of
  // the active one.
  EXPECT_EQ(route.find("stop"), &closedStop) << "a path ignores activity";

  openStop.setActive(false);
  // With no active stop left, the search by name falls back to inactive objects in hierarchy
  // order. The searches by type and by class have no such fallback and give null.
  EXPECT_EQ(world().find("stop"), &parkedStop) << "the first inactive one";
  EXPECT_EQ(world().findObjectOfType<Collider>(), nullptr);
  EXPECT_EQ(world().findByClass(openVolume.classInfo()), nullptr);
  EXPECT_EQ(world().find("terminus"), nullptr);
}

}  // namespace
}  // namespace fb::test
