/*
 * Pins down the exact text that Dump prints for numbers, objects, buses and preferences. The
 * object cases are a table: each row builds a small scene in a fresh engine's world and gives the
 * whole line expected, so a change in field order, spacing or rounding shows up as a failure. The
 * bus and preference tests build their state directly and compare complete lines in the same way.
 */
#include "script/Dump.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"
#include "store/PrefStore.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {
namespace {

TEST(Dump, PrintsEveryNumberWithThreeDecimalsAndNoNegativeZero) {
  EXPECT_EQ(Dump::number(1.0), "1.000");
  EXPECT_EQ(Dump::number(2.3456), "2.346");
  // This rounds to zero, and the minus sign must go with it; the next value rounds to -0.001 and
  // keeps its sign.
  EXPECT_EQ(Dump::number(-0.0004), "0.000");
  EXPECT_EQ(Dump::number(-0.0006), "-0.001");
  EXPECT_EQ(Dump::number(12345.5), "12345.500");
}

// The builder returns a reference to an object living in the world it is given, so the line has to
// be compared while that engine still exists.
struct ObjectCase {
  const char* what;
  std::function<GameObject&(World&)> build;
  const char* line;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a case, so it must stay
// in the namespace of ObjectCase.
void PrintTo(const ObjectCase& c, std::ostream* os) {
  *os << c.what << ": " << ::testing::PrintToString(c.line);
}

class DumpObject : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(DumpObject, ShowsWhereItIsAndTheUiItCarries) {
  GameEngine engine;
  EXPECT_EQ(Dump::object(GetParam().build(engine.world())), GetParam().line);
}

// The parent's scale applies to the child's offset: x = 1 + 3 * 0.5 = 2.5, y = 2, z = 3 + 3 * -1 =
// 0. The printed scale remains the child's own 2, not the combined 6.
GameObject& childOfScaledParent(World& world) {
  GameObject& parent = world.create("Parent");
  parent.transform().setLocalPosition({1, 2, 3});
  parent.transform().setLocalScale(glm::vec3(3));
  GameObject& child = world.create("Child", &parent);
  child.transform().setLocalPosition({0.5f, 0, -1});
  child.transform().setLocalScale(glm::vec3(2));
  return child;
}

// Only the parent is switched off, so active=0 shows that the state in the hierarchy is printed.
// The quotes and the line break must come out escaped, which keeps the object on one line.
GameObject& inInactiveParent(World& world) {
  GameObject& parent = world.create("Panel");
  GameObject& child = world.create("Title", &parent);
  parent.setActive(false);
  child.addComponent<Text>().text = "say \"hi\"\nbye";
  return child;
}

GameObject& fillBar(World& world) {
  GameObject& o = world.create("Bar");
  Image& image = o.addComponent<Image>();
  image.sprite = "FillBar";
  image.setFillAmount(0.25f);
  return o;
}

// The image has no sprite name, so the sprite field is left out, while its untouched fill prints
// as 1.000.
GameObject& lockedButton(World& world) {
  GameObject& o = world.create("Go");
  o.addComponent<Image>();
  o.addComponent<Button>().interactable = false;
  return o;
}

GameObject& fadedGroup(World& world) {
  GameObject& o = world.create("Controls");
  CanvasGroup& group = o.addComponent<CanvasGroup>();
  group.alpha = 0.5f;
  group.interactable = false;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DumpObject,
    ::testing::Values(
        ObjectCase{"world position, local scale", childOfScaledParent,
                   "object Child active=1 pos=2.500,2.000,0.000 scale=2.000,2.000,2.000"},
        ObjectCase{"inactive parent, escaped text", inInactiveParent,
                   "object Title active=0 pos=0.000,0.000,0.000 scale=1.000,1.000,1.000 "
                   "text=\"say \\\"hi\\\"\\nbye\""},
        ObjectCase{"image", fillBar,
                   "object Bar active=1 pos=0.000,0.000,0.000 scale=1.000,1.000,1.000 fill=0.250 "
                   "sprite=FillBar"},
        ObjectCase{"button without sprite", lockedButton,
                   "object Go active=1 pos=0.000,0.000,0.000 scale=1.000,1.000,1.000 fill=1.000 "
                   "interactable=0"},
        ObjectCase{"canvas group", fadedGroup,
                   "object Controls active=1 pos=0.000,0.000,0.000 scale=1.000,1.000,1.000 "
                   "interactable=0 alpha=0.500"}),
    [](const auto& test) {
      // GoogleTest test names may hold only letters, digits and underscores, so "canvas group"
      // becomes "canvas_group". The cast is needed because isalnum is undefined for negative char
      // values.
      std::string name = test.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(Dump, ShowsTheBusHeadingAndBody) {
  GameEngine engine;
  GameObject& bus = engine.world().create("City Bus");
  bus.transform().setPositionAndRotation({4, 0.5f, -2}, yawRotation(90));
  bus.transform().setLocalScale(glm::vec3(0.7f));
  RigidBody& body = bus.addComponent<RigidBody>();
  body.isKinematic = true;
  body.drag = 0.25f;
  // The length of (3, -4, 0) is 5, and 5 * 3.6 gives the 18.000 km/h expected below.
  body.velocity = {3.0f, -4.0f, 0.0f};  // 5 m/s, falling included
  EXPECT_EQ(Dump::bus(3, bus),
            "bus 3 City Bus active=1 pos=4.000,0.500,-2.000 yaw=90.000 scale=0.700,0.700,0.700 "
            "kinematic=1 drag=0.250 speed=18.000");

  // Brought into the range 0 to 360 this is 359.9999, which three decimals would round up to
  // 360.000.
  bus.transform().setRotation(yawRotation(-0.0001f));
  EXPECT_NE(Dump::bus(3, bus).find(" yaw=0.000 "), std::string::npos)
      << "a heading just short of a full turn reads as 0: " << Dump::bus(3, bus);
}

// The keys are set in the order name, sfx, coins but expected as coins, name, sfx, so the listing
// must sort them.
TEST(Dump, ListsPrefsByKeyWithTheirTypes) {
  GameEngine engine;
  PrefStore& prefs = engine.service<PrefStore>();
  prefs.setString("name", "Snow Run");
  prefs.setFloat("sfx", 0.5f);
  prefs.setInt("coins", -460);
  EXPECT_EQ(Dump::prefs(prefs),
            (std::vector<std::string>{"pref coins int -460", "pref name string Snow Run",
                                      "pref sfx float 0.500"}));
}

}  // namespace
}  // namespace fb
