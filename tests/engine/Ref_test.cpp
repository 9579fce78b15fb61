// Refs read as absent once their target is gone, even when its slot is reused, even in a later
// game; and each game starts with fresh statics.

#include "engine/Ref.h"

#include <cstdint>

#include "engine/EngineFixture.h"
#include "host/GameEngine.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleController.h"

namespace fb::test {
namespace {

/// Creates objects until one takes the handle slot `index`.
GameObject* takeSlot(World& world, std::uint32_t index) {
  // The search is capped because nothing here assumes which free slot is handed out next. Fillers
  // that miss stay alive, so they keep their slots and later tries get others. Null means the slot
  // was not taken in 64 tries, and callers assert on that.
  for (int i = 0; i < 64; ++i) {
    GameObject& o = world.create("filler");
    if (o.handleIndex() == index) return &o;
  }
  return nullptr;
}

using RefTest = EngineTest;

TEST_F(RefTest, ReadsAbsentOnceItsTargetIsDestroyed) {
  GameObject& bus = world().create("bus");
  Probe& horn = bus.addComponent<Probe>(calls, "horn");
  GameObject& seat = world().create("seat", &bus);
  Ref<GameObject> busRef(&bus);
  Ref<GameObject> seatRef(&seat);
  Ref<Probe> hornRef(&horn);
  // Made while the horn lives, this base-class ref must still follow the same target and turn
  // absent along with `hornRef`.
  Ref<Component> asComponent(hornRef);
  EXPECT_EQ(asComponent.get(), &horn);

  world().destroy(bus);
  EXPECT_EQ(busRef.get(), &bus) << "a deferred destroy leaves it until the end of the frame";
  EXPECT_EQ(hornRef.get(), &horn);
  step();
  EXPECT_EQ(busRef.get(), nullptr);
  EXPECT_EQ(seatRef.get(), nullptr);
  EXPECT_EQ(hornRef.get(), nullptr);
  EXPECT_EQ(asComponent.get(), nullptr);
  // Converting a ref whose target is already gone has to give an absent ref as well.
  EXPECT_EQ(Ref<Component>(hornRef).get(), nullptr);

  GameObject& coach = world().create("coach");
  Ref<GameObject> coachRef(&coach);
  // Unlike `destroy`, this takes effect at once, so the ref is checked without a step in between.
  world().destroyNow(coach);
  EXPECT_FALSE(coachRef);
}

TEST_F(RefTest, AnObjectInAFreedSlotIsNotTheOldTarget) {
  GameObject& first = world().create("first");
  Ref<GameObject> old(&first);
  // Read before the destroy, since `first` dangles afterwards.
  const std::uint32_t slot = first.handleIndex();
  world().destroyNow(first);

  GameObject* successor = takeSlot(world(), slot);
  ASSERT_NE(successor, nullptr) << "the test needs the slot to be reused";
  EXPECT_EQ(old.get(), nullptr);
  Ref<GameObject> fresh(successor);
  EXPECT_EQ(fresh.get(), successor);
  // Both refs were made for the same slot index, so equality has to tell the two occupants apart
  // and not just compare slots.
  EXPECT_FALSE(old == fresh);
}

struct Fares {
  int total = 0;
};

TEST(AcrossGames, NothingOfAnEarlierGameCarriesOver) {
  CallLog calls;
  // Declared outside the block so that they outlive the first game and can be read after its
  // engine is gone.
  Ref<GameObject> oldBus;
  Ref<Probe> oldHorn;
  std::uint32_t busSlot = 0;
  {
    GameEngine game(GameOptions{});
    GameObject& bus = game.world().create("bus");
    oldBus = &bus;
    oldHorn = &bus.addComponent<Probe>(calls, "horn");
    busSlot = bus.handleIndex();
    bus.addComponent<VehicleController>();
    ASSERT_EQ(VehicleController::current(), bus.getComponent<VehicleController>());
    VehicleController::setMobileController(static_cast<int>(MobileController::SteeringWheel));
    TrafficSystem::setVehicleCount(30);
    // The statics are changed from their starting values here, so that a leftover 12, 30 or
    // steering wheel would show in the second game.
    game.statics().get<Fares>().total = 12;
    game.frame(kDt);
  }
  EXPECT_FALSE(oldBus);
  EXPECT_FALSE(oldHorn);

  GameEngine game(GameOptions{});
  // Puts a live object of the new game in the slot the old bus had. Without it the old refs could
  // read as absent merely because the slot was empty.
  ASSERT_NE(takeSlot(game.world(), busSlot), nullptr);
  EXPECT_FALSE(oldBus);
  EXPECT_FALSE(oldHorn);
  EXPECT_EQ(game.statics().get<Fares>().total, 0);
  EXPECT_EQ(VehicleController::current(), nullptr);
  EXPECT_EQ(VehicleController::mobileController(), static_cast<int>(MobileController::TouchScreen));
  EXPECT_EQ(TrafficSystem::vehicleCount(), 0);
}

}  // namespace
}  // namespace fb::test
