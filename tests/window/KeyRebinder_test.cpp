#include "window/KeyRebinder.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "store/PrefStore.h"
#include "ui/Text.h"

namespace fb {
namespace {

TEST(KeyBindingsStore, RebindingsSurviveTheStoreAndSwapRatherThanLeaveAnActionKeyless) {
  GameEngine engine;
  KeyBindings keys = KeyBindings::defaults();
  keys.rebind(WindowAction::Door, SDL_SCANCODE_SPACE);
  EXPECT_EQ(keys.actionOf(SDL_SCANCODE_SPACE), WindowAction::Door);
  EXPECT_EQ(keys.keysOf(WindowAction::Brake), std::vector{SDL_SCANCODE_E})
      << "the brake lost its only key, and took the door's";
  keys.rebind(WindowAction::Throttle, SDL_SCANCODE_S);
  EXPECT_EQ(keys.keysOf(WindowAction::Reverse), std::vector{SDL_SCANCODE_DOWN})
      << "reverse keeps its other key";
  keys.rebindPad(WindowAction::Throttle, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(keys.actionOf(SDL_CONTROLLER_BUTTON_A), WindowAction::Throttle);
  EXPECT_TRUE(keys.buttonsOf(WindowAction::Door).empty()) << "a pad button may do nothing";
  keys.save(engine.service<PrefStore>());
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.key.door"), "Space");
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.pad.door"), "");
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.pad.back"), "b,start");

  KeyBindings loaded = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    EXPECT_EQ(loaded.keysOf(action), keys.keysOf(action)) << KeyBindings::nameOf(action);
    EXPECT_EQ(loaded.buttonsOf(action), keys.buttonsOf(action)) << KeyBindings::nameOf(action);
  }
  engine.service<PrefStore>().setString("controls.pad.door", "a,trigger");
  KeyBindings broken = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  EXPECT_EQ(broken.buttonsOf(WindowAction::Door), std::vector{SDL_CONTROLLER_BUTTON_A})
      << "a name SDL does not know: the default";
  EXPECT_EQ(engine.log().lines().back().text,
            "controls: controls.pad.door holds 'a,trigger', which names no pad button: keeping "
            "the default buttons");
}

class KeyRebinderTest : public ::testing::Test {
 protected:
  KeyRebinderTest() {
    for (std::size_t i = 0; i < kWindowActions; ++i) {
      GameObject& b =
          engine.world().create("Rebind." + KeyBindings::nameOf(static_cast<WindowAction>(i)));
      engine.world().create("Caption", &b).addComponent<Text>();
    }
    engine.world().create("PlayButton");
  }
  std::string caption(const std::string& action) {
    rebinder.caption(engine.world(), keys);
    return engine.world().find("Rebind." + action)->find("Caption")->getComponent<Text>()->text;
  }
  void click(const std::string& name) { rebinder.clicked(*engine.world().find(name)); }

  GameEngine engine;
  KeyBindings keys = KeyBindings::defaults();
  KeyRebinder rebinder{"Rebind."};
};

TEST_F(KeyRebinderTest, AClickListensAndTheNextKeyOrPadButtonIsBound) {
  EXPECT_EQ(caption("door"), "Door: E / pad a");
  EXPECT_EQ(caption("steerLeft"), "Steer left: Left, A");
  EXPECT_EQ(caption("back"), "Back: Escape / pad b, start");
  EXPECT_FALSE(rebinder.key(SDL_SCANCODE_F, keys)) << "not listening: the key is the game's";

  click("Rebind.door");
  EXPECT_EQ(caption("door"), "Door: press a key or a pad button");
  EXPECT_TRUE(rebinder.key(SDL_SCANCODE_F, keys));
  EXPECT_EQ(caption("door"), "Door: F / pad a");
  EXPECT_FALSE(rebinder.listening());

  click("Rebind.brake");
  EXPECT_TRUE(rebinder.button(SDL_CONTROLLER_BUTTON_A, keys));
  EXPECT_EQ(caption("brake"), "Brake: Space / pad a");
  EXPECT_EQ(caption("door"), "Door: F");

  click("Rebind.door");
  EXPECT_TRUE(rebinder.key(SDL_SCANCODE_ESCAPE, keys)) << "Escape stops listening";
  EXPECT_EQ(caption("door"), "Door: F") << "and changes nothing";
  click("Rebind.door");
  click("PlayButton");
  EXPECT_FALSE(rebinder.listening()) << "a click elsewhere stops listening";
  EXPECT_FALSE(rebinder.button(SDL_CONTROLLER_BUTTON_Y, keys));
}

}  // namespace
}  // namespace fb
