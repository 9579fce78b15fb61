// The display settings the save store keeps: what a player set comes back at the next start,
// and a value a save should never hold falls back to what the window would open with.

#include "window/DisplaySettings.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/World.h"
#include "host/GameEngine.h"
#include "store/PrefStore.h"
#include "ui/Text.h"
#include "window/DisplayMenu.h"
#include "window/WindowOptions.h"

namespace fb {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own engine and with the
// settings of a default WindowOptions as the fallback.
class StoredDisplay : public ::testing::Test {
 protected:
  PrefStore& store() { return engine.service<PrefStore>(); }
  // Reads the store afresh at each call, so a test compares what was really stored and not the
  // struct it saved from.
  DisplaySettings loaded() { return DisplaySettings::load(store(), fallback, engine.log()); }

  GameEngine engine;
  DisplaySettings fallback = DisplaySettings::of(WindowOptions{});
};

TEST_F(StoredDisplay, WhatWasSetComesBackAndAnEmptyStoreKeepsTheWindowsOptions) {
  DisplaySettings none = loaded();
  EXPECT_EQ(none.size, glm::ivec2(1280, 720));
  EXPECT_FALSE(none.fullscreen);
  EXPECT_TRUE(none.vsync);
  EXPECT_EQ(none.frameCap, 60);

  // Each field differs from the fallback (1280 x 720, windowed, vsync on, cap 60), so a field lost
  // in saving or loading would show up as its default.
  DisplaySettings set{{1920, 1080}, true, false, 0};
  set.save(store());
  DisplaySettings back = loaded();
  EXPECT_EQ(back.size, set.size);
  EXPECT_TRUE(back.fullscreen);
  EXPECT_FALSE(back.vsync);
  EXPECT_EQ(back.frameCap, 0) << "no cap is a choice, not a missing value";
  // Checked after both loads: neither missing keys nor good values may be logged as faults.
  EXPECT_FALSE(engine.log().contains("display:"));
}

struct BadValue {
  const char* key;
  const char* value;  // stored as a whole number unless it does not read as one
  // A part of the expected line is enough, so some cases leave out the range.
  const char* log;
};

// GoogleTest finds this by the argument's namespace and prints a failing case as, say,
// display.vsync=-1.
void PrintTo(const BadValue& bad, std::ostream* os) {
  *os << bad.key << "=" << bad.value;
}

class BadStoredDisplay : public StoredDisplay, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadStoredDisplay, FallsBackWithALogLine) {
  const BadValue& bad = GetParam();
  // std::stoi throws on "wide" and "fast", which sends them to setString, while "-1280" is stored
  // as the number -1280. It stops at the first character that is not a digit, so "12px" would be
  // stored as 12: a case meant as text must not start with a number.
  try {
    store().setInt(bad.key, std::stoi(bad.value));
  } catch (const std::exception&) {
    store().setString(bad.key, bad.value);
  }
  // One bad key is stored and the others are absent, so all four settings must equal the fallback.
  // A bad width or height is checked against the whole size.
  DisplaySettings s = loaded();
  EXPECT_EQ(s.size, fallback.size);
  EXPECT_EQ(s.fullscreen, fallback.fullscreen);
  EXPECT_EQ(s.vsync, fallback.vsync);
  EXPECT_EQ(s.frameCap, fallback.frameCap);
  EXPECT_TRUE(engine.log().contains(bad.log)) << "no line saying " << bad.log;
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredDisplay,
    ::testing::Values(BadValue{"display.width", "0", "display.width 0 is outside 640 to 7680"},
                      BadValue{"display.width", "-1280", "display.width -1280 is outside"},
                      BadValue{"display.height", "100000", "display.height 100000 is outside"},
                      BadValue{"display.width", "wide", "display.width is not a whole number"},
                      BadValue{"display.fullscreen", "2", "display.fullscreen 2 is outside 0 to 1"},
                      BadValue{"display.vsync", "-1", "display.vsync -1 is outside"},
                      BadValue{"display.frameCap", "-30", "display.frameCap -30 is outside"},
                      BadValue{"display.frameCap", "99999", "display.frameCap 99999 is outside"},
                      BadValue{"display.frameCap", "fast", "display.frameCap is not a whole"}));

TEST(DisplayMenuSteps, EachClickStepsItsSettingAndTheCaptionsSayTheValues) {
  GameEngine engine;
  World& world = engine.world();
  DisplayMenu menu("Display.");
  for (const char* setting : DisplayMenu::kSettings) {
    GameObject& b = world.create(std::string("Display.") + setting);
    world.create("Caption", &b).addComponent<Text>();
  }
  // The start values are chosen for their next steps: 1280 x 720 goes to 1600 x 900, and 144 goes
  // to no cap (0), from which the next click wraps round to 30.
  DisplaySettings now{{1280, 720}, false, true, 144};
  // Feeds each result into the next click, so the steps add up. The check on next keeps a failed
  // click from reading an empty optional.
  auto click = [&](const char* setting) {
    std::optional<DisplaySettings> next = menu.clicked(*world.find(setting), now);
    EXPECT_TRUE(next) << setting;
    if (next) now = *next;
  };
  click("Display.size");
  EXPECT_EQ(now.size, glm::ivec2(1600, 900));
  click("Display.frameCap");
  EXPECT_EQ(now.frameCap, 0);
  click("Display.frameCap");
  EXPECT_EQ(now.frameCap, 30) << "round to the first";
  click("Display.fullscreen");
  click("Display.vsync");
  EXPECT_TRUE(now.fullscreen);
  EXPECT_FALSE(now.vsync);
  now.size = {1000, 1000};  // a size the list does not hold steps to the list's first
  click("Display.size");
  EXPECT_EQ(now.size, DisplaySettings::kSizes.front());
  // An object that is not one of the menu's settings must give no new settings at all.
  EXPECT_FALSE(menu.clicked(world.create("Rebind.door"), now));

  menu.caption(world, now);
  auto caption = [&](const char* name) {
    return world.find(name)->find("Caption")->getComponent<Text>()->text;
  };
  EXPECT_EQ(caption("Display.size"), "Window: 1024 x 768");
  EXPECT_EQ(caption("Display.fullscreen"), "Full screen: On");
  EXPECT_EQ(caption("Display.vsync"), "Vsync: Off");
  EXPECT_EQ(caption("Display.frameCap"), "Frame cap: 30");
}

}  // namespace
}  // namespace fb
