// The engine's contracts: misuse that a debug build reports, and the safe way the engine goes on.

#include "engine/Contract.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "physics/RigidBody.h"
#include "ui/RectLayout.h"
#include "vehicle/VehicleController.h"

namespace fb::test {
namespace {

// The recorder is a member of the derived class, so it is set up after the engine and destroyed
// before it: the previous handler is back in place by the time the engine shuts down.
class ContractTest : public EngineTest {
 protected:
  BrokenContracts broken;
};

TEST_F(ContractTest, AParentThatWouldMakeACycleIsReportedAndRefused) {
  GameObject& bus = world().create("bus");
  GameObject& cabin = world().create("cabin", &bus);
  GameObject& seat = world().create("seat", &cabin);
  const std::string cycle = "bus cannot be parented to itself or to one of its descendants";
  // Tries the object itself, its child and its grandchild, so a check that looked only one level
  // up would miss the last. Each refusal must leave all three links as they were.
  for (GameObject* parent : {&bus, &cabin, &seat}) {
    SCOPED_TRACE(parent->name());
    bus.setParent(parent);
    EXPECT_EQ(broken.take(), Lines{cycle});
    EXPECT_EQ(bus.parent(), nullptr);
    EXPECT_EQ(cabin.parent(), &bus);
    EXPECT_EQ(seat.parent(), &cabin);
  }
  // Only bus is a root, so the refused calls neither dropped it from the roots nor entered it
  // twice.
  EXPECT_EQ(world().roots().size(), 1u);
  seat.setParent(&bus);
  seat.setParent(nullptr);
  EXPECT_EQ(broken.take(), Lines{}) << "any other parent is fine";
  EXPECT_EQ(seat.parent(), nullptr);
}

TEST_F(ContractTest, KeepingAChildAliveIsReportedAndMakesItARoot) {
  GameObject& menu = world().create("menu");
  GameObject& music = world().create("music", &menu);
  menu.keepAlive();
  EXPECT_EQ(broken.take(), Lines{});
  // Unlike menu, music has a parent. The call still takes effect after the report: music is
  // detached first and then kept.
  music.keepAlive();
  EXPECT_EQ(broken.take(),
            Lines{"music is kept alive as a child: only a root outlives a scene load"});
  EXPECT_EQ(music.parent(), nullptr);
  EXPECT_TRUE(music.keptAlive());
}

// Counts through dynamic_cast over the whole component list, since getComponent returns a single
// pointer and could not tell one component from two.
template <class T>
std::size_t countOn(const GameObject& o) {
  std::size_t n = 0;
  for (const auto& c : o.components()) n += dynamic_cast<const T*>(c.get()) ? 1 : 0;
  return n;
}

TEST_F(ContractTest, ASecondComponentWhereOneIsAllowedIsReportedAndTheFirstKept) {
  GameObject& bus = world().create("bus");
  RigidBody& body = bus.addComponent<RigidBody>();
  // A value set before the second add shows that the first component is returned untouched, not
  // rebuilt at the same address.
  body.mass = 1200.0f;
  EXPECT_EQ(&bus.addComponent<RigidBody>(), &body);
  EXPECT_EQ(body.mass, 1200.0f);
  EXPECT_EQ(countOn<RigidBody>(bus), 1u);
  VehicleController& wheels = bus.addComponent<VehicleController>();
  EXPECT_EQ(&bus.addComponent<VehicleController>(), &wheels);
  RectLayout& place = bus.addComponent<RectLayout>();
  EXPECT_EQ(&bus.addComponent<RectLayout>(), &place);
  EXPECT_EQ(broken.take(), (Lines{"bus has a RigidBody already: it takes one",
                                  "bus has a VehicleController already: it takes one",
                                  "bus has a RectLayout already: it takes one"}));
  bus.addComponent<Probe>(calls, "first");
  bus.addComponent<Probe>(calls, "second");
  EXPECT_EQ(countOn<Probe>(bus), 2u) << "other classes take any number";
  EXPECT_EQ(broken.take(), Lines{});
}

// Uses plain TEST because the fixture's recorder would replace the handler that aborts. The
// pattern is a regular expression, so the plus and the parentheses of the quoted condition are
// escaped, and the line number is matched loosely so that edits above do not break it.
TEST(Contract, ByDefaultWritesTheLineAndAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FB_CONTRACT(1 + 1 == 3, "arithmetic holds"),
               "error: contract broken at .*Contract_test.cpp:[0-9]+: arithmetic holds "
               "\\(1 \\+ 1 == 3\\)");
}

}  // namespace
}  // namespace fb::test
