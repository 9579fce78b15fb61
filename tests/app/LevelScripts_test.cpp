// A level's pause, its end and its HUD, played through the real `farebox` program with the
// shipped scripts and read back from what the run prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

class LevelScripts : public ::testing::Test {
 protected:
  // Takes the name of a shipped script, not its text. ASSERT_EQ needs a function that returns
  // void, so the output goes to a member for the helpers below to read.
  void play(const std::string& script) {
    test::RunResult result = test::playScript(dir.path(), script);
    ASSERT_EQ(result.status, 0) << result.output;
    output = result.output;
    EXPECT_EQ(lines("error: "), Values{}) << output;
    // A tap that hit nothing would leave the level as it was, and a later check that something
    // stayed unchanged could then pass for the wrong reason.
    for (const std::string& line : lines("t=")) {
      EXPECT_EQ(line.find("did not react"), std::string::npos) << line;
    }
  }
  Values dumped(const std::string& name, const std::string& field) const {
    return test::dumped(output, name, field);
  }
  Values lines(const std::string& prefix) const { return test::linesStartingWith(output, prefix); }
  // Compares the complete line, so the same key with another value or type does not count.
  bool hasPref(const std::string& line) const {
    Values prefs = lines("pref ");
    return std::find(prefs.begin(), prefs.end(), line) != prefs.end();
  }
  /// The position in each `dump bus` line, in order.
  Values busPositions() const {
    Values at;
    for (const std::string& line : lines("bus 0 ")) {
      // The 5 steps over the space and pos=, and the value runs to the next space or to the line's
      // end. Positions are compared as text, so equal means equal to the printed decimals.
      std::size_t start = line.find(" pos=") + 5;
      at.push_back(line.substr(start, line.find(' ', start) - start));
    }
    return at;
  }

  test::TempDir dir;
  std::string output;
};

TEST_F(LevelScripts, APausedLevelStandsStillAndGoesOnAfterResume) {
  play("city-pause");
  EXPECT_EQ(lines("status "), (Values{"status Pause", "status InGame"}));
  // The indexes rely on the script's order of dumps: three while the level is paused, the fourth
  // after Resume.
  Values at = busPositions();
  ASSERT_EQ(at.size(), 4u) << output;
  EXPECT_EQ(at[1], at[0]) << "the bus stands still while paused";
  EXPECT_EQ(at[2], at[0]);
  EXPECT_NE(at[3], at[0]) << "and drives on after Resume";
  EXPECT_EQ(dumped("TrafficControl", "active"), (Values{"0", "0", "1"}))
      << "the traffic comes 5 s of game time after the start, the pause not counted";
}

TEST_F(LevelScripts, AParkingLevelLostDuringTheAdAnnouncementStaysLostAndHidesIt) {
  play("parking-lost-announcing");
  EXPECT_EQ(dumped("CrashText", "active"), Values{"1"}) << "Parking counts crashes";
  EXPECT_EQ(dumped("AdLoadingPanel", "active"), (Values{"1", "0", "0"}))
      << "announcing when the level is lost, hidden once it is";
  // The count is asserted first, because indexing a shorter list would be undefined.
  Values texts = dumped("AdLoadingText", "text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], texts[0]) << "the countdown itself stays frozen";
  EXPECT_EQ(dumped("LevelFailedPanel", "active"), (Values{"1", "1"}));
  EXPECT_EQ(dumped("LevelCompletePanel", "active"), Values{"0"})
      << "parking in the last bay after the loss wins nothing";
  EXPECT_EQ(dumped("camPosOnComplete", "active"), Values{"0"}) << "nor shows the win's view";
  EXPECT_EQ(lines("status "), (Values{"status GameOver", "status GameOver"}));
  // The stored balance must still be the 1000 that the city test sees before its reward.
  EXPECT_TRUE(hasPref("pref coins int 1000")) << "no reward paid";
  EXPECT_FALSE(hasPref("pref M4levelUnlocked1 int 1")) << "no level unlocked";
}

TEST_F(LevelScripts, CityShowsNoCrashCountAndTheCoinsAfterTheReward) {
  play("city-hud");
  EXPECT_EQ(dumped("CrashText", "active"), Values{"0"}) << "only Parking counts crashes";
  // One dump before the reward and one after it: 1000 + 300 = 1300, and the stored balance must
  // agree with the text shown.
  EXPECT_EQ(dumped("GameCash", "text"), (Values{"\"1000\"", "\"1300\""}));
  EXPECT_TRUE(hasPref("pref coins int 1300"));
}

}  // namespace
}  // namespace fb
