// The main menu played by the real `farebox` program on saves a player can have: every level of
// a mode won, ads of the ten-ad unlock watched, and stored indices outside the menu's lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

class MenuScripts : public ::testing::Test {
 protected:
  /// Plays `lines` in the main menu on a fresh save, with an ad network that always fills.
  static test::RunResult play(const std::string& lines) {
    test::TempDir dir;
    std::filesystem::path script = dir.write("script.txt", "0 load MainMenu\n" + lines);
    return test::farebox("--headless --data-dir " + test::quoted(dir.path()) +
                         " --ads fill --script " + test::quoted(script));
  }
  static bool has(const std::string& output, const std::string& line) {
    Values lines = test::linesStartingWith(output, line);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

struct AllWon {
  const char* modeButton;
  int mode;
  int levels;  // the mode's buttons; winning the last unlocks one past them
};

TEST_F(MenuScripts, AfterAModesLastLevelItsLastButtonIsSelected) {
  for (const AllWon& c : {AllWon{"CityModeButton", 0, 10}, AllWon{"OffRoadModeButton", 1, 10},
                          AllWon{"SnowModeButton", 2, 10}, AllWon{"ParkingModeButton", 4, 18}}) {
    SCOPED_TRACE(c.modeButton);
    std::string prefix = "M" + std::to_string(c.mode);
    std::string lines;
    for (int level = 1; level <= c.levels; ++level) {
      lines += "0 set-pref int " + prefix + "levelUnlocked" + std::to_string(level) + " 1\n";
    }
    std::string last = std::to_string(c.levels);
    lines += "0.1 click PlayButton\n0.2 click " + std::string(c.modeButton) +
             "\n0.3 dump Selected\n0.3 dump " + last + "\n0.3 dump prefs\n0.3 quit\n";
    test::RunResult r = play(lines);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
    EXPECT_TRUE(
        has(r.output, "pref " + prefix + "lastSelectedLevel int " + std::to_string(c.levels - 1)))
        << r.output;
    EXPECT_EQ(test::dumped(r.output, "Selected", "active"), Values{"1"}) << "a marker on screen";
    EXPECT_EQ(test::dumped(r.output, last, "active"), Values{"1"});
  }
}

TEST_F(MenuScripts, TheTenAdCounterShowsTheStoredCount) {
  EXPECT_EQ(test::dumped(play("0.1 dump AdsCountText\n").output, "AdsCountText", "text"),
            Values{"\"0/10\""});
  test::RunResult r = play("0 set-pref int UnlockAllGame 5\n0.1 dump AdsCountText\n");
  EXPECT_EQ(test::dumped(r.output, "AdsCountText", "text"), Values{"\"5/10\""}) << r.output;
}

// The settings' graphics button goes round the choices, says which it is, and the level it picks
// is the device's: a player's Low holds, and the choice is in the store.
TEST_F(MenuScripts, TheGraphicsButtonPicksTheQualityLevel) {
  test::RunResult r = play(
      "0.1 click SettingsButton\n0.3 click GraphicsButton\n0.5 dump Caption\n"
      "0.6 dump quality\n0.7 dump prefs\n0.8 click GraphicsButton\n0.9 click GraphicsButton\n"
      "1.0 dump quality\n");
  EXPECT_TRUE(has(r.output, "quality 0 memory OK")) << r.output;
  EXPECT_TRUE(has(r.output, "quality 2 memory OK")) << r.output;
  EXPECT_NE(r.output.find("graphicsQuality"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Graphics: Low"), std::string::npos) << r.output;
}

TEST_F(MenuScripts, LevelButtonsClickAsEveryOtherButtonDoes) {
  test::RunResult r = play(
      "0.1 click PlayButton\n0.2 click CityModeButton\n0.3 click 1\n0.4 dump sounds\n0.4 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "sound ButtonClick ").size(), 3u)
      << "Play, City and the level button\n"
      << r.output;
}

struct Seen {
  const char* object;
  const char* field;
  const char* value;
};

struct OutOfRange {
  const char* name;
  const char* lines;
  const char* error;
  std::vector<Seen> seen;  // the last dump of each object
  Values printed;          // whole lines the run prints (stored prefs, visible panels)
  const char* never;       // a key that must not be stored
};

TEST_F(MenuScripts, AStoredIndexOutsideTheMenusListsFallsBackToTheFirst) {
  const OutOfRange cases[] = {
      {"shopBtn 9",
       "0 set-pref int shopBtn 9\n0.1 click FreeCashButton\n0.2 dump FreeCash1\n"
       "0.2 dump FreeCash2\n",
       "error: shopBtn holds 9, outside the 5 offers: opening offer 0",
       {{"FreeCash1", "interactable", "1"}, {"FreeCash2", "interactable", "0"}},
       {"pref shopBtn int 0"},
       nullptr},
      {"shopBtn -1",
       "0 set-pref int shopBtn -1\n0.1 click FreeCashButton\n0.2 dump FreeCash1\n",
       "error: shopBtn holds -1, outside the 5 offers: opening offer 0",
       {{"FreeCash1", "interactable", "1"}},
       {"pref shopBtn int 0"},
       nullptr},
      {"bus 99",
       "0 set-pref int lastSelectedInventoryItem 99\n0.1 click PlayButton\n"
       "0.2 click CityModeButton\n0.3 click 1\n4 dump Buy\n4 dump WatchVideo\n4 dump Next\n"
       "4 click WatchVideo\n10 ad-close\n",
       "error: lastSelectedInventoryItem holds 99, outside the 6 buses: showing bus 0",
       {{"Buy", "active", "0"}, {"WatchVideo", "active", "0"}, {"Next", "active", "1"}},
       {"pref lastSelectedInventoryItem int 0"},
       "pref InventoryItemUnlocked99 "},
      {"panel 12",
       "0.1 call MainMenuManager.OnclickBtn 12\n0.2 dump panels\n",
       "error: PanelIndex holds 12, outside the 10 panels: opening panel 0",
       {},
       {"visible MainPanel"},
       nullptr},
  };
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.name);
    test::RunResult r = play(c.lines + std::string("12 dump prefs\n12 quit\n"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{c.error}) << r.output;
    for (const Seen& s : c.seen) {
      Values values = test::dumped(r.output, s.object, s.field);
      ASSERT_FALSE(values.empty()) << s.object;
      EXPECT_EQ(values.back(), s.value) << s.object << " " << s.field;
    }
    for (const std::string& line : c.printed) EXPECT_TRUE(has(r.output, line)) << line;
    if (c.never) {
      EXPECT_EQ(test::linesStartingWith(r.output, c.never), Values{}) << r.output;
    }
  }
}

// The garage's Drive tapped while the short loading covers the garage reaches nothing; tapped
// twice once it has gone, the scene's loading screen covers the garage after the first tap, so
// the second reaches nothing and the level chosen is the one played.
TEST_F(MenuScripts, TheLoadingScreenTakesTheSecondTapOnDrive) {
  test::RunResult r = play(
      "0.1 click PlayButton\n0.2 click CityModeButton\n0.3 click 1\n0.4 dump LoadingPanel\n"
      "0.5 click Next\n3.5 click Next\n3.55 click Next\n3.6 dump LoadingPanel\n"
      "7 dump LevelText\n7 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the button Next did not react: it is covered by FakeLoadingPanel"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("the button Next did not react: it is covered by LoadingPanel"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(test::dumped(r.output, "LoadingPanel", "active"), (Values{"0", "1"}));
  EXPECT_EQ(test::dumped(r.output, "LevelText", "text"), Values{"\"Level 1\""});
}

}  // namespace
}  // namespace fb
