/*
 * Exercises the binding of keys and pad buttons to window actions: changing them, showing them,
 * storing them and reading them back. The first test drives KeyBindings directly, saves it to the
 * PrefStore, loads it again and compares the two action by action. The fixture's test goes through
 * KeyRebinder instead: a click on a row starts listening, the next key or button changes the
 * shared bindings, and the captions and the notice are then read from the world's Text components.
 * Both tests are one long run, so each expectation rests on the rebinds before it.
 */
#include "window/KeyRebinder.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "store/PrefStore.h"
#include "ui/Text.h"

namespace fb {
namespace {

TEST(KeyBindingsStore, ARebindAddsUpToTwoKeysMovesATakenKeyAndSurvivesTheStore) {
  GameEngine engine;
  KeyBindings keys = KeyBindings::defaults();
  using A = WindowAction;
  // The result is the action that lost the key, or nullopt when no other action held it.
  EXPECT_EQ(keys.rebind(A::Door, SDL_SCANCODE_SPACE), A::Brake) << "taken from the brake";
  EXPECT_EQ(keys.keysOf(A::Door), (std::vector{SDL_SCANCODE_E, SDL_SCANCODE_SPACE}));
  EXPECT_TRUE(keys.keysOf(A::Brake).empty()) << "its only key moved";
  EXPECT_EQ(keys.rebind(A::Door, SDL_SCANCODE_F), std::nullopt) << "F did nothing";
  // The list runs from older to newer and holds two at most: E, Space with F added drops E, which
  // then belongs to no action.
  EXPECT_EQ(keys.keysOf(A::Door), (std::vector{SDL_SCANCODE_SPACE, SDL_SCANCODE_F}))
      << "a third key replaces the older";
  EXPECT_EQ(keys.actionOf(SDL_SCANCODE_E), std::nullopt);
  EXPECT_EQ(keys.rebind(A::Throttle, SDL_SCANCODE_S), A::Reverse);
  EXPECT_EQ(keys.keysOf(A::Reverse), std::vector{SDL_SCANCODE_DOWN}) << "reverse keeps its other";
  EXPECT_EQ(keys.rebind(A::Throttle, SDL_SCANCODE_W), std::nullopt) << "its own key again";
  EXPECT_EQ(keys.keysOf(A::Throttle), (std::vector{SDL_SCANCODE_S, SDL_SCANCODE_W}))
      << "moved to the newer place, not kept twice";
  // Pad buttons move between actions by the same rule as keys, in lists of their own: the door's
  // keys are untouched here.
  EXPECT_EQ(keys.rebindPad(A::Throttle, SDL_CONTROLLER_BUTTON_A), A::Door);
  EXPECT_TRUE(keys.buttonsOf(A::Door).empty()) << "a pad button may do nothing";
  keys.rebindPad(A::Back, SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(keys.buttonsOf(A::Back),
            (std::vector{SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_X}));
  // Names are stored in list order, joined by commas. An action left with nothing is stored as an
  // empty string, and loads as empty again rather than as its defaults.
  keys.save(engine.service<PrefStore>());
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.key.door"), "Space,F");
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.key.brake"), "");
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.pad.door"), "");
  EXPECT_EQ(engine.service<PrefStore>().getString("controls.pad.back"), "start,x");

  // Counted before loading, so that a complaint about the brake's empty list would show as an
  // extra line.
  std::size_t said = engine.log().lines().size();
  KeyBindings loaded = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  EXPECT_EQ(engine.log().lines().size(), said) << "an action with no key is no fault";
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    EXPECT_EQ(loaded.keysOf(action), keys.keysOf(action)) << KeyBindings::nameOf(action);
    EXPECT_EQ(loaded.buttonsOf(action), keys.buttonsOf(action)) << KeyBindings::nameOf(action);
  }
  loaded.reset();
  EXPECT_EQ(loaded, KeyBindings::defaults()) << "every action back to its defaults";
  // One unknown name rejects the whole list. The door's default is pad A as well, so the buttons
  // alone cannot tell a kept "a" from the default; the log line can.
  engine.service<PrefStore>().setString("controls.pad.door", "a,trigger");
  KeyBindings broken = KeyBindings::load(engine.service<PrefStore>(), engine.log());
  EXPECT_EQ(broken.buttonsOf(WindowAction::Door), std::vector{SDL_CONTROLLER_BUTTON_A})
      << "a name SDL does not know: the default";
  EXPECT_EQ(engine.log().lines().back().text,
            "controls: controls.pad.door holds 'a,trigger', which names no pad button: keeping "
            "the default buttons");
}

// A settings page in small: one button a window action, each with a Caption child, then the reset
// button, the notice, and a button that is not the rebinder's.
class KeyRebinderTest : public ::testing::Test {
 protected:
  KeyRebinderTest() {
    for (std::size_t i = 0; i < kWindowActions; ++i) {
      GameObject& b =
          engine.world().create("Rebind." + KeyBindings::nameOf(static_cast<WindowAction>(i)));
      engine.world().create("Caption", &b).addComponent<Text>();
    }
    engine.world().create("Rebind.reset");
    engine.world().create("Rebind.notice").addComponent<Text>();
    engine.world().create("PlayButton");
  }
  // Has the rebinder write its texts before reading one. The action must be a name the constructor
  // made an object for, as the result of find is used unchecked.
  std::string caption(const std::string& action, double now = 0.0) {
    rebinder.caption(engine.world(), keys, now);
    return engine.world().find("Rebind." + action)->find("Caption")->getComponent<Text>()->text;
  }
  std::string notice(double now) {
    rebinder.caption(engine.world(), keys, now);
    return engine.world().find("Rebind.notice")->getComponent<Text>()->text;
  }
  // True when the click changed the bindings, as the reset does; a click elsewhere gives false.
  bool click(const std::string& name) { return rebinder.clicked(*engine.world().find(name), keys); }

  GameEngine engine;
  KeyBindings keys = KeyBindings::defaults();
  // The prefix must match the names given to the objects in the constructor.
  KeyRebinder rebinder{"Rebind."};
};

TEST_F(KeyRebinderTest, AClickListensAndTheNextKeyOrPadButtonIsAdded) {
  EXPECT_EQ(caption("door"), "Door: E / pad A");
  EXPECT_EQ(caption("steerLeft"), "Steer left: Left, A");
  EXPECT_EQ(caption("back"), "Back: Escape / pad B, Start");
  EXPECT_EQ(caption("indicatorLeft"), "Indicate left: Q / pad D-pad left");
  EXPECT_FALSE(rebinder.key(SDL_SCANCODE_F, keys, 0.0)) << "not listening: the key is the game's";

  click("Rebind.door");
  EXPECT_EQ(caption("door"), "Door: press a key or a pad button");
  EXPECT_TRUE(rebinder.key(SDL_SCANCODE_F, keys, 0.0));
  EXPECT_EQ(caption("door"), "Door: E, F / pad A");
  EXPECT_FALSE(rebinder.listening());
  EXPECT_EQ(notice(0.0), "") << "F was nobody's";

  // The door loses its only pad button, so its caption drops the pad part altogether, and the
  // notice names both actions.
  click("Rebind.brake");
  EXPECT_TRUE(rebinder.button(SDL_CONTROLLER_BUTTON_A, keys, 10.0));
  EXPECT_EQ(caption("brake"), "Brake: Space / pad X, A");
  EXPECT_EQ(caption("door"), "Door: E, F");
  EXPECT_EQ(notice(10.0), "Pad A moved from Door to Brake");

  click("Rebind.horn");
  EXPECT_TRUE(rebinder.key(SDL_SCANCODE_Q, keys, 11.0));
  EXPECT_EQ(notice(11.0), "Q moved from Indicate left to Horn") << "the newer move is said";
  // A missing key is spelled out as "no key", unlike a missing pad button, which is left out.
  EXPECT_EQ(caption("indicatorLeft"), "Indicate left: no key / pad D-pad left");
  // The end of the notice is exclusive: it still shows a tenth of a second before kNoticeSeconds
  // have passed and is gone exactly then.
  EXPECT_EQ(notice(11.0 + KeyRebinder::kNoticeSeconds - 0.1), "Q moved from Indicate left to Horn");
  EXPECT_EQ(notice(11.0 + KeyRebinder::kNoticeSeconds), "") << "for a few seconds";

  click("Rebind.door");
  // While listening, Escape is taken as cancel and reported as used, though it is also a key of
  // Back.
  EXPECT_TRUE(rebinder.key(SDL_SCANCODE_ESCAPE, keys, 20.0)) << "Escape stops listening";
  EXPECT_EQ(caption("door"), "Door: E, F") << "and changes nothing";
  click("Rebind.door");
  EXPECT_FALSE(click("PlayButton"));
  EXPECT_FALSE(rebinder.listening()) << "a click elsewhere stops listening";
  EXPECT_FALSE(rebinder.button(SDL_CONTROLLER_BUTTON_Y, keys, 20.0));

  // Resetting in the middle of listening must end that too, or the next key would still go to the
  // horn.
  click("Rebind.horn");
  EXPECT_TRUE(click("Rebind.reset")) << "the keys changed: the window saves them";
  EXPECT_FALSE(rebinder.listening());
  EXPECT_EQ(keys, KeyBindings::defaults());
  EXPECT_EQ(caption("door"), "Door: E / pad A");
}

}  // namespace
}  // namespace fb
