// The level table as the route code reads it: every level of every scene built so its route can
// be played to its end, and the objects of the level being started found first by name.

#include <gtest/gtest.h>

#include "content/BusCatalog.h"
#include "look/Animator.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/LandMines.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/ServiceShopHandler.h"
#include "play/route/TrafficComponent.h"
#include "play/route/WaypointController.h"
#include "scenes/GameScenes.h"
#include "support/GameFixture.h"

namespace fb {
namespace {

// Starts the driving scenes and checks the tables they are built into against the content's specs.
// One suite goes through every level of a scene, index by index with its spec, and hands each to
// two helpers: one for the stops and passengers, one for the tagged objects of the route. The
// other suites start a single level by mode and zero-based index, then check what a search by name
// or the traffic pool yields. Those lean on a walk up the parents to tell whose object was found,
// since levels share names.
bool isUnder(const GameObject* o, const GameObject* ancestor) {
  // The walk begins at the object itself, so an object counts as being under itself. A null object
  // gives false, which makes a lookup that found nothing fail the caller's expectation instead of
  // crashing.
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// Parents come before their children. The callable is taken by reference so that one instance
// serves the whole tree; it has to be a named variable, as a temporary lambda would not bind.
template <class Fn>
void visitTree(GameObject& o, Fn& fn) {
  fn(o);
  for (GameObject* child : o.children()) visitTree(*child, fn);
}

// What the bus's trigger handling finds on and above each tagged object of a level.
void expectTheRouteFindsWhatItNeeds(GameObject& root) {
  // An ASSERT in here returns from the lambda alone: the rest of that object's checks are skipped
  // and the walk goes on with the next object.
  auto check = [&root](GameObject& o) {
    const std::string& tag = o.tag();
    std::string where = root.name() + "/" + o.name();
    if (tag == "TollPlaza") {
      ASSERT_NE(o.getComponent<Animator>(), nullptr) << where;
      EXPECT_FALSE(o.getComponent<Animator>()->enabled()) << where << ": the barrier waits";
    } else if (tag == "Moveable") {
      // The animator may sit on an ancestor of the tagged part, while a toll plaza needs it on the
      // tagged object itself.
      ASSERT_NE(o.getComponentInParent<Animator>(), nullptr) << where;
      EXPECT_FALSE(o.getComponentInParent<Animator>()->enabled()) << where;
    } else if (tag == "CheckPoint") {
      // The parent must be something other than the level's root, because the next check compares
      // the checkpoint's position with its gate's.
      ASSERT_NE(o.parent(), &root) << where << ": a checkpoint stands in its gate";
      EXPECT_EQ(o.parent()->transform().position(), o.transform().position()) << where;
    } else if (tag == "ServiceShopPark") {
      ServiceShopHandler* shop = o.getComponentInParent<ServiceShopHandler>();
      ASSERT_NE(shop, nullptr) << where;
      // An empty list would pass the loop below without checking anything, so it is ruled out
      // first.
      EXPECT_FALSE(shop->ServiceShopParticles.empty()) << where;
      for (const auto& p : shop->ServiceShopParticles) EXPECT_FALSE(p->activeSelf()) << where;
    } else if (tag == "RepairTrigger") {
      RepairingShopHandler* shop = o.getComponentInParent<RepairingShopHandler>();
      ASSERT_NE(shop, nullptr) << where;
      EXPECT_FALSE(shop->MechanicAnimators.empty()) << where;
      EXPECT_FALSE(shop->RepairShopParticles.empty()) << where;
    } else if (tag == "Landmine") {
      LandMines* mine = o.getComponent<LandMines>();
      ASSERT_NE(mine, nullptr) << where;
      ASSERT_NE(o.getComponent<Collider>(), nullptr) << where;
      EXPECT_FALSE(o.getComponent<Collider>()->isTrigger) << where << ": wheels roll over it";
      // Before the blast the mine's look is shown and its explosion hidden. Each pointer is tested
      // before it is followed, so an unset one fails the test.
      EXPECT_TRUE(mine->landMineObject && mine->landMineObject->activeSelf()) << where;
      EXPECT_TRUE(mine->explosionLandmineParticle && !mine->explosionLandmineParticle->activeSelf())
          << where;
    }
  };
  visitTree(root, check);
}

// The garage's widest and longest bus, seen from above.
glm::vec2 biggestBus(const BusCatalog& garage) {
  glm::vec2 biggest(0.0f);
  for (const BusSpec& bus : garage.buses()) {
    // The maximum is taken per component, so the result may match no single bus: 2.5 x 12 and 3 x
    // 9 give 3 x 12. The length, z, is held in y from here on.
    biggest = glm::max(biggest, glm::vec2(bus.size.x, bus.size.z));
  }
  return biggest;
}

void expectStopsInPlayOneLegAtATime(const LevelsData& data, const LevelSpec& level,
                                    const std::string& where, glm::vec2 biggest) {
  // Equal sizes here and below let one index k serve the stops and the destinations alike.
  ASSERT_EQ(data.EndPoints.size(), level.stops.size()) << where;
  ASSERT_EQ(data.Destinations.size(), data.EndPoints.size())
      << where << ": closing the doors at any stop but the last needs the next target";
  for (std::size_t k = 0; k < data.Destinations.size(); ++k) {
    GameObject& target = *data.Destinations[k];
    // Just the first leg's target is active at the start.
    EXPECT_EQ(target.activeSelf(), k == 0) << where;
    // Zones are numbered from 1 and k from 0, so k = 0 looks for ParkBus1. The search starts at
    // the target because other levels have zones of the same name.
    GameObject* zone = target.find("ParkBus" + std::to_string(k + 1));
    ASSERT_NE(zone, nullptr) << where << ": stop " << k + 1;
    EXPECT_EQ(zone->tag(), "ParkBus");
    ASSERT_NE(zone->getComponent<Collider>(), nullptr);
    const Collider& bay = *zone->getComponent<Collider>();
    EXPECT_TRUE(bay.isTrigger);
    // It takes the bus parked in its bay, and every bus of the garage fits in it.
    EXPECT_TRUE(bay.enclosing) << where;
    EXPECT_EQ(glm::vec2(bay.size.x, bay.size.z), level.stops[k].bay.size) << where;
    // Half a metre must be left over in each direction: a bus 2.5 m wide needs a bay wider than 3
    // m. The bound is strict.
    EXPECT_GT(bay.size.x, biggest.x + 0.5f) << where << ": stop " << k + 1;
    EXPECT_GT(bay.size.z, biggest.y + 0.5f) << where << ": stop " << k + 1;
  }
  ASSERT_EQ(data.LevelPassenger.size(), static_cast<std::size_t>(level.boardingPassengers()));
  for (const auto& passenger : data.LevelPassenger) {
    EXPECT_NE(passenger->parent(), data.Destinations.back().get())
        << where << ": nobody waits at the last stop";
    ASSERT_NE(passenger->getComponent<WaypointController>(), nullptr) << where;
    // The passengers stand still at first: their walking component is there but switched off.
    EXPECT_FALSE(passenger->getComponent<WaypointController>()->enabled()) << where;
    EXPECT_NE(passenger->getComponent<Animator>(), nullptr) << where;
  }
}

class EveryLevel : public test::GameFixture, public ::testing::WithParamInterface<const char*> {};

// A failed ASSERT inside a helper leaves that helper alone, so the levels after it are still
// checked; one in this body ends the test for the scene.
TEST_P(EveryLevel, IsBuiltSoItsRouteCanBePlayedToTheEnd) {
  startScene(GetParam());
  const DrivingSceneSpec& scene = *content().drivingScene(GetParam());
  LevelManager& table = *LevelManager::instance();
  for (const ModeSpec& mode : scene.modes) {
    // The table is indexed by the mode's own number, not by its place in the scene's list, and
    // at() throws when the number is out of range.
    const Levels& levels = table._levels.at(static_cast<std::size_t>(mode.mode));
    // Guards the loop below, which reads both lists with the same index.
    ASSERT_EQ(levels.levelData.size(), mode.levels.size());
    for (std::size_t i = 0; i < mode.levels.size(); ++i) {
      std::string where = mode.name + " level " + std::to_string(i + 1);
      expectStopsInPlayOneLegAtATime(levels.levelData[i], mode.levels[i], where,
                                     biggestBus(content().buses));
      expectTheRouteFindsWhatItNeeds(*levels.levels[i]);
    }
  }
  GameManager& gm = *GameManager::Instance();
  EXPECT_FALSE(gm.Crashparticles.empty()) << "a crash picks one of them";
  EXPECT_FALSE(gm.HappyEmojiParticles.empty()) << "a pick-up picks one of them";
}

// The scene's name becomes part of the test's name, so it may hold only characters GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryLevel, ::testing::ValuesIn(GameContent::kDrivingScenes),
                         [](const auto& test) { return std::string(test.param); });

// One level to start, both numbers counted from 0, and names that must lead to its own objects.
struct Chosen {
  int mode, level;
  std::vector<std::string> names;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Chosen& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level << ": " << ::testing::PrintToString(c.names);
}

class ChosenLevel : public test::GameFixture, public ::testing::WithParamInterface<Chosen> {};

// Every level names its objects alike; a script's "enter ParkBus2" must reach the volume of the
// level being played, though it is not active yet.
TEST_P(ChosenLevel, ItsObjectsAreTheOnesFoundByName) {
  const Chosen c = GetParam();
  start(c.mode, c.level, 0);
  frames(1);
  const Levels& levels = *LevelManager::instance()->levelsOf(c.mode);
  // Each level has one root object, and being under it is what tells its ParkBus2 from another
  // level's.
  const GameObject* root = levels.levels.at(static_cast<std::size_t>(c.level)).get();
  for (const std::string& name : c.names) {
    EXPECT_TRUE(isUnder(engine.world().find(name), root)) << name;
  }
  object("ParkBus1").setActive(false);  // as the stop leaves it
  EXPECT_TRUE(isUnder(engine.world().find("ParkBus1"), root)) << "also once passed";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ChosenLevel,
    ::testing::Values(Chosen{0,
                             0,
                             {"ParkBus2", "ParkBus3", "Destination3", "Passenger2_3", "TollPlaza1",
                              "Coin2", "CheckPoint1", "CrashFromHill1", "ServiceShopPark1",
                              "RepairTrigger1", "Landmine1"}},
                      Chosen{0, 3, {"ParkBus2", "ParkBus3", "Coin1", "RepairTrigger1"}},
                      Chosen{0, 5, {"ParkBus2", "CheckPoint1", "CrashFromHill1"}},
                      Chosen{1, 0, {"ParkBus2", "Moveable1", "CrashFromHill2", "Landmine2"}},
                      Chosen{4, 5, {"ParkBus2", "Cone1", "camPosOnComplete"}},
                      Chosen{4, 0, {"ParkBus3", "Cone6", "Barrier2", "ParkAreaDoor"}}),
    [](const auto& test) {
      // The mode and level alone make the name, so two cases with the same pair would clash, even
      // with different lists of objects.
      return "Mode" + std::to_string(test.param.mode) + "Level" + std::to_string(test.param.level);
    });

// A plain test on a parameterised fixture: it runs once and must not call GetParam(), as there is
// no parameter to return.
TEST_F(ChosenLevel, DrivingFreelyThePickUpsAreTheOnesFound) {
  start(3, 0, 0);
  frames(1);
  // Switched off before the search, so the lookup has to reach an inactive object and still prefer
  // the free drive's own coin to a level's.
  object("Coin2").setActive(false);  // collected
  EXPECT_TRUE(isUnder(engine.world().find("Coin2"), LevelManager::instance()->PickUps.get()));
}

struct TrafficCase {
  int mode, level;
};

void PrintTo(const TrafficCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " level " << c.level;
}

class TrafficPool : public test::GameFixture, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(TrafficPool, HoldsTheVehiclesOfTheLevelBeingStarted) {
  const TrafficCase c = GetParam();
  start(c.mode, c.level, 0);
  // Indexed by mode. Mode 3, the free drive, shares the City's scene with mode 0.
  const char* scenes[] = {"CityMode", "OffRoadMode", "SnowMode", "CityMode", "ParkingMode"};
  const DrivingSceneSpec& scene = *content().drivingScene(scenes[c.mode]);
  // The free drive has one list for its whole world; the other modes take the level's list from
  // their scene's first mode. Case {0, 7} thus reads the eighth City level.
  const std::vector<BodySpec>& wanted =
      c.mode == 3 ? scene.openWorld->traffic
                  : scene.modes.at(0).levels.at(static_cast<std::size_t>(c.level)).route.traffic;
  TrafficComponent& traffic = *object("TrafficSystem").getComponent<TrafficComponent>();
  // Compares the lists element by element, so the order of the buses counts too.
  EXPECT_EQ(traffic.players, GameManager::Instance()->PlayerBuses);
  // Pool and list are read with one index below, so their sizes must agree first. An empty list
  // asks for an empty pool.
  ASSERT_EQ(traffic.vehiclePool.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    GameObject& car = *traffic.vehiclePool[i];
    // The names count from 1 in the order of the spec, so vehicle i can be checked against entry
    // i.
    EXPECT_EQ(car.name(), "TrafficCar" + std::to_string(i + 1));
    EXPECT_EQ(car.layer(), PlayerBusBridge::kTrafficLayer);
    EXPECT_TRUE(car.getComponent<Collider>() && !car.getComponent<Collider>()->isTrigger);
    EXPECT_NE(car.getComponent<RigidBody>(), nullptr);
    // The vehicle's size is carried by its scale, each axis in metres.
    EXPECT_EQ(car.transform().localScale(), wanted[i].size);
    EXPECT_TRUE(isUnder(&car, GameManager::Instance()->TrafficControl.get()));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TrafficPool,
                         ::testing::Values(TrafficCase{0, 0}, TrafficCase{0, 7}, TrafficCase{2, 0},
                                           TrafficCase{3, 0}, TrafficCase{4, 0}),
                         [](const auto& test) {
                           return "Mode" + std::to_string(test.param.mode) + "Level" +
                                  std::to_string(test.param.level);
                         });

}  // namespace
}  // namespace fb
