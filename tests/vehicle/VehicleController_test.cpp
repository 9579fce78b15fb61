// The vehicle stand-in's ground check: grounded wheels, and mines set off by name on every
// physics step a wheel stands on them.

#include "vehicle/VehicleController.h"

#include "engine/EngineFixture.h"

namespace fb::test {
namespace {

class GroundCheck : public EngineTest {
 protected:
  GroundCheck() : vehicle(world().create("Bus").addComponent<VehicleController>()) {}

  Collider& ground(const std::string& name, const std::string& tag) {
    GameObject& o = world().create(name);
    o.setTag(tag);
    return o.addComponent<Collider>();
  }

  VehicleController& vehicle;
};

TEST_F(GroundCheck, TheBusIsGroundedOnlyWhileEveryWheelIs) {
  Collider& road = ground("Road", "Untagged");
  struct Case {
    std::vector<bool> wheels;
    bool grounded;
  };
  const Case cases[] = {{{}, true},
                        {{true, true, true, true}, true},
                        {{true, false, true, true}, false},
                        {{false}, false},
                        {{true, true, true, false}, false}};
  for (const Case& c : cases) {
    vehicle.wheels.clear();
    for (bool down : c.wheels) vehicle.wheels.push_back(WheelContact{down, &road});
    step();
    EXPECT_EQ(vehicle.grounded(), c.grounded) << testing::PrintToString(c.wheels);
  }
}

TEST_F(GroundCheck, EachGroundedWheelOnAMineSetsItOffOnEveryPhysicsStep) {
  Collider& mine = ground("Mine", "Landmine");
  MineProbe& first = mine.gameObject().addComponent<MineProbe>();
  MineProbe& second = mine.gameObject().addComponent<MineProbe>();
  Collider& road = ground("Road", "Untagged");
  road.gameObject().addComponent<MineProbe>();
  // Two wheels on the mine, one on the road, one in the air above the mine.
  vehicle.wheels = {{true, &mine}, {true, &road}, {true, &mine}, {false, &mine}};

  step();
  EXPECT_EQ(first.blasts, 2);
  EXPECT_EQ(second.blasts, 2) << "every component of the mine's object that has the operation";
  EXPECT_EQ(road.gameObject().getComponent<MineProbe>()->blasts, 0);

  engine.frame(2 * kDt);  // a slow frame: two physics steps
  EXPECT_EQ(first.blasts, 6);
}

TEST_F(GroundCheck, AHiddenOrSwitchedOffMineIsUnderNoWheel) {
  Collider& mine = ground("Mine", "Landmine");
  MineProbe& probe = mine.gameObject().addComponent<MineProbe>();
  vehicle.wheels = {{true, &mine}};
  mine.setEnabled(false);
  step();
  mine.setEnabled(true);
  mine.gameObject().setActive(false);
  step();
  EXPECT_EQ(probe.blasts, 0);
  world().destroyNow(mine.gameObject());
  step();
  EXPECT_TRUE(vehicle.grounded()) << "a wheel on a collider that is gone still counts as down";
}

}  // namespace
}  // namespace fb::test
