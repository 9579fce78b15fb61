// The route's props: land mines set off by the bus's wheels, objects that hide themselves a while
// after each showing, and the traffic centred on the garage's chosen bus.

#include "engine/EngineFixture.h"
#include "play/route/DeactivateObject.h"
#include "play/route/LandMines.h"
#include "play/route/RouteFixture.h"
#include "play/route/TrafficComponent.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"

namespace fb::test {
namespace {

// Checks three props that act on their own once the scene runs. The mine and self-hiding tests use
// a bare engine and count physics steps at 60 a second, so each delay becomes an exact step
// number. The traffic tests need the real driving scene, because the traffic is centred on one of
// its garage buses. In each case the fixture builds the object and sets its fields, then the test
// steps the engine and looks at what is shown, scheduled or driving.
class Mines : public EngineTest {
 protected:
  Mines()
      : mine(world().create("Mine")),
        blast(world().create("MineBlast")),
        bus(world().create("Bus").addComponent<VehicleController>()) {
    mine.setTag("Landmine");
    Collider& ground = mine.addComponent<Collider>();
    LandMines& props = mine.addComponent<LandMines>();
    props.landMineObject = &mine;
    props.explosionLandmineParticle = &blast;
    // Hidden at first, so that finding it active later proves a wheel set it off.
    blast.setActive(false);
    Collider& road = world().create("Road").addComponent<Collider>();
    // Two of the four wheels touch the mine's own collider, so each step gives two blasts. The
    // road wheels show that other ground does nothing.
    bus.wheels = {{true, &ground}, {true, &road}, {true, &ground}, {true, &road}};
  }

  GameObject& mine;
  GameObject& blast;
  VehicleController& bus;
};

TEST_F(Mines, EachWheelOnTheMineBlastsItEveryPhysicsStepUntilItGoesTwoSecondsAfterTheFirst) {
  step();
  EXPECT_TRUE(blast.activeSelf());
  EXPECT_EQ(engine.scheduler().callCount(), 2u) << "each blast asks for its own hiding";
  step(119);
  // 120 steps with two blasts each make 240 waiting calls, and none has come due yet.
  EXPECT_EQ(engine.scheduler().callCount(), 240u);
  EXPECT_TRUE(mine.activeSelf());
  // Step 121 is 120 steps, or two seconds, after the first blast, so the first pair of calls runs
  // here.
  step();
  EXPECT_FALSE(mine.activeSelf()) << "two seconds after the first blast";
  step(120);
  EXPECT_EQ(engine.scheduler().callCount(), 0u) << "a hidden mine is under no wheel";
  EXPECT_TRUE(blast.activeSelf()) << "the blast is left to its own effect";
}

TEST_F(Mines, BothOperationsAreThereByName) {
  const ClassInfo& info = mine.getComponent<LandMines>()->classInfo();
  EXPECT_NE(info.find("LandMineBlast"), nullptr);
  EXPECT_NE(info.find("DeactivateMine"), nullptr);
}

class SelfHiding : public EngineTest {
 protected:
  /// A hidden object that hides itself `delay` seconds after each showing.
  DeactivateObject& hider(float delay) {
    GameObject& o = world().create("Hint");
    o.setActive(false);
    DeactivateObject& d = o.addComponent<DeactivateObject>();
    d._timeDelay = delay;
    return d;
  }
};

TEST_F(SelfHiding, EachShowingHidesTheObjectAfterTheDelaySetWhenItWasShown) {
  DeactivateObject& hint = hider(1.5f);
  GameObject& o = hint.gameObject();
  // Far longer than the 90 steps of the delay, so time spent hidden is shown not to count toward
  // the wait.
  step(200);
  o.setActive(true);
  hint._timeDelay = 5.0f;  // the running wait keeps its 1.5 s
  // Shown between frames: the wait counts from the start of the next frame.
  step(90);
  // 1.5 s is 90 steps. The wait begins with the first step after the showing, so the object
  // outlives all 90 and goes on the 91st.
  EXPECT_TRUE(o.activeSelf());
  step();
  EXPECT_FALSE(o.activeSelf());

  // This showing picks up the 5 s set above: 300 steps still shown, hidden on the 301st.
  o.setActive(true);
  step(300);
  EXPECT_TRUE(o.activeSelf());
  step();
  EXPECT_FALSE(o.activeSelf());
}

TEST_F(SelfHiding, AnObjectShownFromTheStartHidesToo) {
  world().beginBuild();
  GameObject& o = world().create("Hint");
  o.addComponent<DeactivateObject>()._timeDelay = 0.5f;
  world().endBuild();
  // 0.5 s is 30 steps, and an object active when the build ends also needs one more before it
  // hides.
  step(30);
  EXPECT_TRUE(o.activeSelf());
  step();
  EXPECT_FALSE(o.activeSelf());
}

class TrafficSetUp : public RouteFixture {
 protected:
  TrafficComponent& traffic(std::size_t players) {
    GameObject& host = engine.world().create("TrafficManager");
    // Inactive while its buses and cars are filled in, so the component does not start with empty
    // lists.
    host.setActive(false);
    TrafficComponent& t = host.addComponent<TrafficComponent>();
    for (std::size_t i = 0; i < players && i < gm().PlayerBuses.size(); ++i) {
      t.players.push_back(gm().PlayerBuses[i]);
    }
    for (int i = 0; i < 3; ++i) {
      GameObject& car = engine.world().create("TrafficCar" + std::to_string(i + 1));
      car.setLayer(PlayerBusBridge::kTrafficLayer);
      t.vehiclePool.emplace_back(&car);
    }
    host.setActive(true);
    return t;
  }
};

TEST_F(TrafficSetUp, TheTrafficCentresOnTheBusChosenInTheGarage) {
  start(0, 0, 3);
  frames(1);
  TrafficComponent& t = traffic(6);
  // Set after the host is active but before its first frame, and still in time to reach the
  // simulation's settings.
  t.vehicleCount = 2;
  frames(1);
  TrafficSimulation* simulation = TrafficSystem::simulation();
  ASSERT_NE(simulation, nullptr);
  GameObject& chosen = *gm().PlayerBuses[3];
  EXPECT_EQ(simulation->reference(), &chosen);
  EXPECT_EQ(simulation->settings().count, 2);
  EXPECT_EQ(simulation->settings().addDistance, t.minDistanceToAdd);
  EXPECT_EQ(simulation->settings().removeDistance, t.distanceToRemove);
  EXPECT_EQ(simulation->settings().greenLightTime, t.greenLightTime);
  EXPECT_EQ(simulation->settings().yellowLightTime, t.yellowLightTime);
  EXPECT_EQ(TrafficSystem::spawnPointSelector(), TrafficSystem::forwardSelector().get());

  // Asks for more cars than allowed: two drive, as vehicleCount says, although the pool holds
  // three.
  TrafficSystem::setDensity(5);
  frames(1);
  ASSERT_EQ(simulation->driving().size(), 2u);
  for (GameObject* car : simulation->driving()) {
    glm::vec3 offset = car->transform().position() - chosen.transform().position();
    // The dot product is how far the car is ahead of the bus, and the cross product's length how
    // far it is to the side, so the car must be straight ahead and beyond the adding distance.
    EXPECT_GT(glm::dot(offset, chosen.transform().forward()), t.minDistanceToAdd) << car->name();
    EXPECT_NEAR(glm::length(glm::cross(offset, chosen.transform().forward())), 0.0f, 1e-3f);
  }
}

TEST_F(TrafficSetUp, ABusOutsideThePlayersIsReportedAndNoTrafficDrives) {
  start(0, 0, 3);
  frames(1);
  // Only buses 0 and 1 are handed over, so the chosen index 3 has no entry.
  traffic(2);
  frames(1);
  EXPECT_EQ(TrafficSystem::simulation(), nullptr);
  EXPECT_TRUE(engine.log().contains("TrafficComponent has no player bus 3 of 2"));
}

}  // namespace
}  // namespace fb::test
