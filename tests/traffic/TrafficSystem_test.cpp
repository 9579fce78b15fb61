// The headless traffic: how many vehicles it keeps around the reference, where it puts them,
// and how they leave.

#include "traffic/TrafficSystem.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/EngineFixture.h"
#include "traffic/ForwardSpawnPointSelector.h"
#include "traffic/TrafficSimulation.h"

namespace fb::test {
namespace {

class Traffic : public EngineTest {
 protected:
  // The pool holds Car1 to Car5 in that order, so pool[0] is Car1 in every test.
  Traffic() : bus(world().create("Bus")) {
    for (int i = 0; i < 5; ++i) {
      GameObject& car = world().create("Car" + std::to_string(i + 1));
      pool.emplace_back(&car);
    }
  }

  // Places n vehicles between 40 and 120 ahead, at 40 + 80 * k / (n + 1) for k from 1 to n. The
  // selector has to be set too, since nothing drives without one.
  void initialise(int count) {
    TrafficSystem::initialise(bus, TrafficSettings{count, pool, 40.0f, 120.0f, 10.0f, 3.0f});
    TrafficSystem::setSpawnPointSelector(TrafficSystem::forwardSelector());
  }

  std::vector<std::string> driving() {
    std::vector<std::string> names;
    for (GameObject* car : TrafficSystem::simulation()->driving()) names.push_back(car->name());
    return names;
  }

  // Lists the cars in pool order, so unlike driving() it does not show the order in which they
  // were added.
  std::vector<std::string> active() {
    std::vector<std::string> names;
    for (const auto& car : pool) {
      if (car->activeSelf()) names.push_back(car->name());
    }
    return names;
  }

  GameObject& bus;
  std::vector<Ref<GameObject>> pool;
};

using Names = std::vector<std::string>;

TEST_F(Traffic, KeepsTheDensityCappedByTheCountAndThePool) {
  initialise(3);
  EXPECT_EQ(active(), Names{}) << "the pool starts idle";
  struct Case {
    int density;
    Names driving;
  };
  // The cases run on the same traffic, each starting from what the last one left. A density of 7
  // stops at the count of 3, though the pool has five cars; dropping to 1 keeps Car1, and rising
  // to 3 brings Car2 and Car3 back in order.
  const Case cases[] = {{0, {}},
                        {2, {"Car1", "Car2"}},
                        {7, {"Car1", "Car2", "Car3"}},
                        {1, {"Car1"}},
                        {3, {"Car1", "Car2", "Car3"}}};
  for (const Case& c : cases) {
    TrafficSystem::setDensity(c.density);
    step();
    EXPECT_EQ(driving(), c.driving) << "density " << c.density;
    EXPECT_EQ(active(), c.driving) << "density " << c.density;
  }
  TrafficSystem::setVehicleCount(2);
  EXPECT_EQ(TrafficSystem::vehicleCount(), 2);
}

TEST_F(Traffic, PlacesVehiclesEvenlyAheadOfTheReferenceFacingItsWay) {
  bus.transform().setPositionAndRotation(glm::vec3(10, 0, 5), yawRotation(90.0f));  // faces +x
  initialise(3);
  TrafficSystem::setDensity(3);
  step();
  // Three vehicles cut the 80 between 40 and 120 into four gaps of 20. With the bus at x = 10 they
  // stand at x = 70, 90 and 110.
  const float ahead[] = {60.0f, 80.0f, 100.0f};
  for (int i = 0; i < 3; ++i) {
    const Transform& car = pool[static_cast<std::size_t>(i)]->transform();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(car.position(), glm::vec3(10 + ahead[i], 0, 5), 1e-3f)))
        << i;
    EXPECT_NEAR(car.yawDegrees(), 90.0f, 1e-3f);
  }
}

TEST_F(Traffic, VehiclesLeftBehindAreTakenAwayAndAddedAheadAgain) {
  initialise(2);
  TrafficSystem::setDensity(2);
  step();
  pool[0]->transform().setPosition(glm::vec3(0, 0, -150));  // beyond the remove distance
  step();
  // Car1 was taken away and added again within one step, so it now comes last in the driving
  // order.
  EXPECT_EQ(driving(), (Names{"Car2", "Car1"}));
  EXPECT_NEAR(pool[0]->transform().position().z, 40.0f + 80.0f / 3.0f, 1e-3f)
      << "back in the slot it left";

  bus.transform().setPosition(glm::vec3(0, 0, 300));
  step();
  for (const auto& car : pool) {
    if (car->activeSelf()) {
      EXPECT_GT(car->transform().position().z, 300.0f) << car->name();
    }
  }
  // Keeps the loop above from passing merely because no car is active.
  EXPECT_EQ(active().size(), 2u);
}

TEST_F(Traffic, ARemovedVehicleIsSwitchedOffAndItsSlotRefilled) {
  initialise(2);
  TrafficSystem::setDensity(2);
  step();
  TrafficSystem::removeVehicle(*pool[1]);
  EXPECT_FALSE(pool[1]->activeSelf());
  // Checked before the next step: the removal acts at once, the refill waits for step().
  EXPECT_EQ(driving(), Names{"Car1"});
  EXPECT_EQ(TrafficSystem::removedCount(), 1);
  step();
  EXPECT_EQ(driving().size(), 2u);
}

TEST_F(Traffic, WithoutASelectorOrAReferenceNothingDrives) {
  TrafficSystem::initialise(bus, TrafficSettings{3, pool, 40.0f, 120.0f, 10.0f, 3.0f});
  TrafficSystem::setDensity(3);
  step();
  EXPECT_EQ(active(), Names{});
  TrafficSystem::setSpawnPointSelector(TrafficSystem::forwardSelector());
  // The selector is set by now, so only the missing reference can keep the traffic away. `bus`
  // must not be used after this.
  world().destroyNow(bus);
  step();
  EXPECT_EQ(active(), Names{});
}

TEST_F(Traffic, ALaterInitialiseRecentresTheSameTraffic) {
  initialise(2);
  TrafficSystem::setDensity(2);
  step();
  TrafficSimulation* simulation = TrafficSystem::simulation();
  GameObject& other = world().create("OtherBus");
  other.transform().setPosition(glm::vec3(500, 0, 0));
  TrafficSystem::initialise(other, TrafficSettings{1, pool, 10.0f, 20.0f, 8.0f, 2.0f});
  step();
  EXPECT_EQ(TrafficSystem::simulation(), simulation);
  EXPECT_EQ(simulation->reference(), &other);
  EXPECT_EQ(simulation->settings().greenLightTime, 8.0f);
  // The density is still 2, but the new count of 1 caps it. One car between 10 and 20 ahead sits
  // halfway, at z = 15.
  ASSERT_EQ(driving(), Names{"Car1"});
  EXPECT_NEAR(pool[0]->transform().position().x, 500.0f, 1e-3f);
  EXPECT_NEAR(pool[0]->transform().position().z, 15.0f, 1e-3f);
}

}  // namespace
}  // namespace fb::test
