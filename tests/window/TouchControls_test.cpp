/*
 * Lays out a small HUD in an engine's world and drives TouchControls with it as a frame would: the
 * nodes are built, those the scheme does not use are taken out, then a press, a move and a release
 * act on what is left and the resulting DriveInput is read. The nodes are shared by the fixture's
 * helpers and tests, so they have to be built before a press. The last two tests pass the result
 * on to DriveControls, where it meets the keys and the pad.
 */
#include "window/TouchControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectLayout.h"
#include "window/DriveControls.h"
#include "window/UiLayout.h"

namespace fb {
namespace {

constexpr glm::vec2 kScreen{1280, 720};

// A HUD's controls as a phone held sideways has them, each a 100x100 square given by its top
// left corner.
class TouchControlsTest : public ::testing::Test {
 protected:
  TouchControlsTest() {
    GameObject& hud = engine.world().create("Hud");
    hud.addComponent<Canvas>();
    GameObject& controls = engine.world().create("ControlButtons", &hud);
    group = &controls.addComponent<CanvasGroup>();
    place("Accelerate", controls, {1140, 580});
    place("Brake", controls, {1000, 580});
    place("SteerLeft", controls, {40, 580});
    place("SteerRight", controls, {180, 580});
    place("SteeringWheel", controls, {40, 420});
  }
  // Anchor and pivot at zero make the position the square's own top left corner, so Accelerate at
  // 1140, 580 has its middle at 1190, 630, where the tests press. The caption has no Button of its
  // own.
  void place(const std::string& name, GameObject& parent, glm::vec2 at) {
    GameObject& o = engine.world().create(name, &parent);
    o.addComponent<Button>();
    RectLayout& r = o.addComponent<RectLayout>();
    r.anchor = r.pivot = glm::vec2(0.0f);
    r.position = at;
    r.size = {100, 100};
    engine.world().create("Caption", &o);
  }
  // Builds the nodes afresh and lets the scheme remove its share, leaving the rest in the fixture
  // for later presses. Only nodes with a Button are named, in layout order, which leaves out the
  // captions.
  std::vector<std::string> shown(std::optional<ControlScheme> scheme) {
    UiLayout::build(engine.world(), kScreen, nodes);
    touch.hideOthers(scheme, nodes);
    std::vector<std::string> names;
    for (const UiNode& n : nodes) {
      if (n.object->getComponent<Button>()) names.push_back(n.object->name());
    }
    return names;
  }

  // Declared first so that it is destroyed last: the group and the nodes point at objects in its
  // world.
  GameEngine engine;
  CanvasGroup* group = nullptr;
  std::vector<UiNode> nodes;
  TouchControls touch{{"Accelerate", "Brake", "SteerLeft", "SteerRight", "SteeringWheel"}};
};

using Names = std::vector<std::string>;

TEST_F(TouchControlsTest, EachSchemeShowsItsOwnControls) {
  EXPECT_EQ(shown(ControlScheme::TouchScreen),
            (Names{"Accelerate", "Brake", "SteerLeft", "SteerRight"}));
  EXPECT_EQ(shown(ControlScheme::Gyro), (Names{"Accelerate", "Brake"}));
  EXPECT_EQ(shown(ControlScheme::SteeringWheel), (Names{"Accelerate", "Brake", "SteeringWheel"}));
  EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(),
                          [](const UiNode& n) { return n.object->name() == "Caption"; }),
            3)
      << "a hidden control's caption goes with it";
  EXPECT_EQ(shown(std::nullopt), Names{}) << "none drawn until the player asks for them";
  EXPECT_EQ(TouchControls::schemeOf(1), ControlScheme::Gyro);
  EXPECT_EQ(TouchControls::schemeOf(2), ControlScheme::SteeringWheel);
  EXPECT_EQ(TouchControls::schemeOf(7), ControlScheme::TouchScreen) << "an unknown number";
}

// One press and drag with what it should give. Throttle is signed, the brake pedal giving -1, and
// so is steer, left being negative.
struct Held {
  const char* name;
  ControlScheme scheme;
  glm::vec2 press;
  glm::vec2 moveTo;  // where the mouse is while held
  bool taken;
  float throttle;
  float steer;
};

TEST_F(TouchControlsTest, HeldControlsDriveByScheme) {
  using S = ControlScheme;
  // The wheel spans 40 to 140 across and is pressed at its middle, 90: a drag of 25 is half its 50
  // pixel radius and steers 0.5, and one far past the rim stops at -1. With Gyro the mouse's place
  // across the screen is the tilt, so the last row steers though its press hits no control.
  const Held cases[] = {
      {"accelerate", S::TouchScreen, {1190, 630}, {1190, 630}, true, 1, 0},
      {"brake reverses", S::TouchScreen, {1050, 630}, {1050, 630}, true, -1, 0},
      {"left", S::TouchScreen, {90, 630}, {90, 630}, true, 0, -1},
      {"right", S::TouchScreen, {230, 630}, {230, 630}, true, 0, 1},
      {"a pedal held while slid off it", S::TouchScreen, {1190, 630}, {640, 300}, true, 1, 0},
      {"a wheel is not there", S::TouchScreen, {90, 470}, {90, 470}, false, 0, 0},
      {"the wheel dragged a quarter right", S::SteeringWheel, {90, 470}, {115, 470}, true, 0, 0.5f},
      {"the wheel dragged far left", S::SteeringWheel, {90, 470}, {-200, 470}, true, 0, -1},
      {"left is not there with a wheel", S::SteeringWheel, {90, 630}, {90, 630}, false, 0, 0},
      {"tilted right on the gas", S::Gyro, {1190, 630}, {1190, 630}, true, 1, 0.9f * 1190 / 1280},
      {"held level", S::Gyro, {1190, 630}, {660, 630}, true, 1, 0},
      {"tilted left", S::Gyro, {20, 20}, {0, 20}, false, 0, -1},
  };
  for (const Held& c : cases) {
    // Drops what the previous case left held, and the nodes are then rebuilt for this case's
    // scheme, so the press can only find controls that scheme shows.
    touch.reset();
    shown(c.scheme);
    EXPECT_EQ(touch.press(nodes, c.press), c.taken) << c.name;
    touch.move(c.moveTo);
    DriveInput in = touch.intent(c.scheme, kScreen);
    EXPECT_FLOAT_EQ(in.throttle, c.throttle) << c.name;
    // A positive steer in a Gyro row selects this formula. At x 1190 the tilt is 2 * 1190 / 1280 -
    // 1, about 0.86; the level band is taken off and the rest stretched so that the edge still
    // gives 1. At 660 the tilt is about 0.03, inside the band, and steers 0.
    if (c.scheme == S::Gyro && c.steer > 0.0f) {
      // From the middle, past the level band, to the edge.
      float tilt = 2.0f * c.moveTo.x / kScreen.x - 1.0f;
      EXPECT_NEAR(in.steer, (tilt - 2 * TouchControls::kLevel) / (1 - 2 * TouchControls::kLevel),
                  1e-5)
          << c.name;
    } else {
      EXPECT_NEAR(in.steer, c.steer, 1e-5) << c.name;
    }
    touch.release();
    EXPECT_FLOAT_EQ(touch.intent(c.scheme, kScreen).throttle, 0.0f) << c.name << ": let go";
  }
}

TEST_F(TouchControlsTest, FadedOrGreyedControlsTakeNoPress) {
  shown(ControlScheme::TouchScreen);
  // The nodes are not built again here, so a press has to go by the group's and the button's state
  // at that moment, not by what it was at layout.
  group->blocksRaycasts = false;  // the game hides its controls so
  EXPECT_FALSE(touch.press(nodes, {1190, 630}));
  group->blocksRaycasts = true;
  engine.world().find("Accelerate")->getComponent<Button>()->interactable = false;
  EXPECT_FALSE(touch.press(nodes, {1190, 630}));
  EXPECT_TRUE(touch.press(nodes, {1050, 630}));
}

// While the game hides its driving controls (the wash, a stop's countdown, a repair), the keys
// and the pad drive no more than the controls themselves; they drive again once they are back.
TEST_F(TouchControlsTest, HiddenControlsHoldBackTheKeysAndThePadToo) {
  DriveControls c;
  // Pressed once before the loop and never let go, so the rows that drive again show that hiding
  // holds the input back without forgetting it.
  c.key(WindowAction::Throttle, true);
  c.pad(0.8f, 0.0f, 0.0f);
  c.padBrake(true);
  struct Case {
    const char* how;
    float alpha;
    bool interactable;
    bool blocks;
    bool hud;
    bool drives;
  };
  // The greyed row turns off interactable alone, which is already enough to stop the driving. The
  // last row switches off the whole HUD, so no control has a node.
  const Case cases[] = {
      {"shown", 1, true, true, true, true},
      {"hidden as the game hides them", 0, false, false, true, false},
      {"greyed out", 1, false, true, true, false},
      {"shown again", 1, true, true, true, true},
      {"not laid out (no HUD)", 1, true, true, false, false},
  };
  for (const Case& k : cases) {
    group->alpha = k.alpha;
    group->interactable = k.interactable;
    group->blocksRaycasts = k.blocks;
    engine.world().find("Hud")->setActive(k.hud);
    shown(ControlScheme::TouchScreen);
    // Has to follow the rebuild above, since the answer is worked out from this row's nodes.
    c.shown(touch.shown(nodes));
    c.advance(1.0f);  // the keys held long enough to reach the ends
    DriveInput in = c.intent();
    EXPECT_EQ(in.throttle, k.drives ? 1.0f : 0.0f) << k.how;
    EXPECT_EQ(in.steer, k.drives ? 0.8f : 0.0f) << k.how;
    EXPECT_EQ(in.brake, k.drives ? 1.0f : 0.0f) << k.how;
  }
}

TEST(DriveControlsTouch, OnScreenControlsCombineWithKeysAndPads) {
  DriveControls c;
  // Throttle, steer and brake in that order. This stays in force through the calls below until
  // release().
  c.touch(DriveInput{1.0f, 0.4f, 0.0f});
  c.key(WindowAction::SteerLeft, true);
  c.advance(1.0f);
  DriveInput in = c.intent();
  EXPECT_FLOAT_EQ(in.throttle, 1.0f) << "the pedal on the screen";
  // For steering the larger size wins, whatever its sign: the key's -1 beats 0.4 here, and further
  // down 0.4 beats the stick's 0.2.
  EXPECT_FLOAT_EQ(in.steer, -1.0f) << "the key asks more";
  c.key(WindowAction::SteerLeft, false);
  // Gives the key's steering time to run back to the middle, or it would still outweigh the wheel.
  c.advance(1.0f);
  c.pad(0.2f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(c.intent().steer, 0.4f) << "the wheel asks more than the stick";
  c.key(WindowAction::Brake, true);
  c.advance(1.0f);
  EXPECT_FLOAT_EQ(c.intent().brake, 1.0f);
  c.release();
  EXPECT_FLOAT_EQ(c.intent().throttle, 0.0f) << "losing the focus lets go of the screen too";
}

}  // namespace
}  // namespace fb
