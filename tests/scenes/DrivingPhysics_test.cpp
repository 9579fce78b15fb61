// City level 1 driven on its physics, as a player drives it: the zone of the first stop is
// entered once, pick-ups on the way pay out, a wall is one crash however long the bus pushes
// against it, and a traffic car is one crash, an explosion and a car taken out of the traffic.

#include <functional>

#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/DataController.h"
#include "support/GameFixture.h"
#include "traffic/TrafficSystem.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

/// Counts the trigger volumes the bus enters, by name.
class EntryProbe final : public Behaviour<EntryProbe> {
 public:
  static ClassInfo describe() { return ClassInfo("EntryProbe"); }
  std::vector<std::string> entered;
  void onTriggerEnter(Collider& volume) override { entered.push_back(volume.gameObject().name()); }
};

class DrivenLevel : public GameFixture {
 protected:
  DrivenLevel() {
    start(0, 0, 0);
    frames(2);
    clickObject(object("LetsGoButton"));
    frames(2);
  }
  ~DrivenLevel() override { VehicleInput::set({}); }

  PlayerBusBridge& bridge() { return *bus().getComponent<PlayerBusBridge>(); }
  bool frozen() { return bus().getComponent<RigidBody>()->isKinematic; }

  /// Drives with `input` until `done` or `limit` seconds; true when `done` came.
  bool driveUntil(DriveInput input, const std::function<bool()>& done, double limit = 20.0) {
    VehicleInput::set(input);
    for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
      frames(1);
      if (done()) return true;
    }
    return false;
  }

  /// A wall across the road, `ahead` metres in front of the bus's nose.
  GameObject& wall(float ahead) {
    GameObject& w = engine.world().create("Wall");
    w.transform().setPosition({0.0f, 1.5f, 5.25f + ahead});
    w.addComponent<Collider>().size = {8.0f, 3.0f, 0.5f};
    return w;
  }
};

TEST_F(DrivenLevel, TheFirstStopsZoneIsEnteredOnceAndThePickUpsOnTheWayPay) {
  EntryProbe& probe = bus().addComponent<EntryProbe>();
  int coins = DataController::instance()->coins();
  ASSERT_TRUE(driveUntil({0.5f, 0.0f, 0.0f}, [this] { return frozen(); }));
  VehicleInput::set({});
  seconds(3.0);
  EXPECT_EQ(std::count(probe.entered.begin(), probe.entered.end(), "ParkBus1"), 1);
  EXPECT_EQ(probe.entered.front(), "Coin1");
  EXPECT_EQ(DataController::instance()->coins(), coins + 40);
  EXPECT_TRUE(frozen()) << "the zone holds the bus for the passengers";
  EXPECT_EQ(bridge().CrashCount, 0);
}

TEST_F(DrivenLevel, PushingAgainstAWallIsOneCrash) {
  GameObject& w = wall(3.0f);
  ASSERT_TRUE(driveUntil({0.6f, 0.0f, 0.0f}, [this] { return bridge().CrashCount > 0; }));
  // Keeps pushing its nose into the wall for five seconds.
  driveUntil(
      {0.6f, 0.0f, 0.0f}, [] { return false; }, 5.0);
  EXPECT_EQ(bridge().CrashCount, 1);
  EXPECT_FALSE(object("Explosion").activeSelf()) << "only traffic explodes";
  EXPECT_LT(bus().transform().position().z, w.transform().position().z);
}

TEST_F(DrivenLevel, HittingATrafficCarIsACrashAnExplosionAndTheCarTakenOut) {
  GameObject& car = object("TrafficCar1");
  car.setParent(nullptr);
  car.transform().setPositionAndRotation({0.0f, 0.75f, 11.0f}, yawRotation(180.0f));
  car.setActive(true);
  int removed = TrafficSystem::removedCount();
  ASSERT_TRUE(driveUntil(
      {1.0f, 0.0f, 0.0f}, [this] { return bridge().CrashCount > 0; }, 4.0));
  frames(1);
  EXPECT_EQ(bridge().CrashCount, 1);
  EXPECT_FALSE(car.activeSelf());
  EXPECT_EQ(TrafficSystem::removedCount(), removed + 1);
  ASSERT_TRUE(object("Explosion").activeSelf());
  EXPECT_NEAR(object("Explosion").transform().position().z, 11.0f - 2.1f, 1.0f)
      << "the explosion stands where the bus met the car";
}

}  // namespace
}  // namespace fb::test
