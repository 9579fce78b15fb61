// Each garage bus as the door cycle and the passenger walkers read it.

#include <gtest/gtest.h>

#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "support/GameFixture.h"
#include "vehicle/VehicleController.h"

namespace fb {
namespace {

class BusFleet : public test::GameFixture {};

// Climbs from the part through its parents, counting the part itself. A null part, or a climb that
// passes the root without meeting the bus, gives false.
bool ridesWith(const GameObject* part, const GameObject& bus) {
  for (; part; part = part->parent()) {
    if (part == &bus) return true;
  }
  return false;
}

// Checks the parts each bus's bridge hands to the door cycle and the walkers. Fatal assertions
// guard the pointers and sizes that later lines rely on; the rest are expectations, so one run can
// report several faults.
TEST_F(BusFleet, EveryBusOffersItsPassengersADoorPathsAndSeats) {
  startScene("CityMode");
  const std::vector<BusSpec>& models = content().buses.buses();
  const std::vector<Ref<GameObject>>& buses = GameManager::Instance()->PlayerBuses;
  // The loop reads both lists with one index, so bus i must be built from model i and the lengths
  // must agree.
  ASSERT_EQ(buses.size(), models.size());
  GameObject* explosion = nullptr;
  for (std::size_t i = 0; i < buses.size(); ++i) {
    GameObject& bus = *buses[i];
    PlayerBusBridge* bridge = bus.getComponent<PlayerBusBridge>();
    ASSERT_NE(bridge, nullptr) << bus.name();
    EXPECT_EQ(bridge->WayPoints.size(), 8u) << "stairs at 2, boarding sound at 4, walking at 6";
    EXPECT_GE(bridge->BusDropWayPoints.size(), 2u);
    ASSERT_EQ(bridge->InBusPassengers.size(), static_cast<std::size_t>(models[i].seats));
    for (const auto& seated : bridge->InBusPassengers) EXPECT_FALSE(seated->activeSelf());
    ASSERT_TRUE(bridge->BusDoor && bridge->VcCam_DoorOpen && bridge->Passengers_Parent);
    EXPECT_FALSE(bridge->VcCam_DoorOpen->activeSelf());
    // A part hung outside the bus's hierarchy would stay behind when the bus drives off.
    for (const GameObject* part : {&bridge->BusDoor->gameObject(), bridge->VcCam_DoorOpen.get(),
                                   bridge->Passengers_Parent.get(), bridge->WayPoints[0].get(),
                                   bridge->BusDropWayPoints[0].get()}) {
      EXPECT_TRUE(ridesWith(part, bus)) << part->name();
    }
    // The walk starts at the kerb beside the door and ends inside, by the seats.
    glm::vec3 door = bridge->BusDoor->transform().position();
    EXPECT_LT(glm::distance(bridge->WayPoints.front()->transform().position(), door), 1.5f);
    EXPECT_GT(glm::distance(bridge->WayPoints.back()->transform().position(), door), 3.0f);
    const VehicleController* vehicle = bus.getComponent<VehicleController>();
    ASSERT_NE(vehicle, nullptr) << bus.name();
    EXPECT_EQ(vehicle->tuning.topSpeed, models[i].vehicle.topSpeed) << bus.name();
    EXPECT_EQ(vehicle->tuning.wheelBase, models[i].vehicle.wheelBase) << bus.name();
    ASSERT_NE(bridge->Explosion.get(), nullptr);
    // The first bus's effect is remembered and every later bus must point to that same object.
    if (!explosion) explosion = bridge->Explosion.get();
    EXPECT_EQ(bridge->Explosion.get(), explosion) << "one explosion effect for the scene";
  }
  EXPECT_FALSE(explosion->activeSelf());
}

TEST_F(BusFleet, ThePathsMoveWithTheBus) {
  // The last argument picks the bus: index 1, the model read below.
  start(2, 5, 1);  // Snow level 6 shrinks the bus
  frames(1);
  PlayerBusBridge& bridge = *bus().getComponent<PlayerBusBridge>();
  const BusSpec& model = content().buses.buses()[1];
  // The boarding path is shared by all models and given relative to the door, so adding this
  // model's door offset puts its first point in the bus's own space.
  glm::vec3 kerb = content().buses.cabin().boardingPath.front() + model.door;
  // The matrix carries the bus's scale as well as its place and heading, so the shrunken bus draws
  // the kerb point in towards its origin. The w of 1 makes the translation count.
  glm::vec3 expected = bus().transform().localToWorld() * glm::vec4(kerb, 1.0f);
  EXPECT_LT(glm::distance(bridge.WayPoints.front()->transform().position(), expected), 1e-3f);
}

}  // namespace
}  // namespace fb
