// A player's taps on the panels at a level's end, through the real program: what is drawn over a
// button takes the tap, and a second tap while the next scene loads does nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

class FlowClicks : public ::testing::Test {
 protected:
  test::RunResult play(const std::string& script) {
    return test::farebox("--headless --mode 0 --level 0 --data-dir " +
                         test::quoted(dir.path() / "data") + " --script " +
                         test::quoted(dir.write("script.txt", script)));
  }
  test::TempDir dir;
};

// The bus offer opens after the level-complete panel, over it: until it is closed, Next and the
// double-reward button beneath take no tap, and the offer's own buttons take theirs.
TEST_F(FlowClicks, TheBusOfferStacksOverTheCompletePanelAndCoversItsButtons) {
  test::RunResult r = play(
      "1 call GameManager.DisplayGameWin\n"
      "1.5 click NextButton\n1.5 click FreeCoinsButton\n"
      "1.6 dump LoadingPanel\n1.6 dump ads\n"
      "2 click GetVehicleCloseButton\n2.1 dump GetVehiclePopUp\n"
      "2.2 click FreeCoinsButton\n"
      "3 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the button NextButton did not react: it is covered by "
                          "GetVehiclePopUp"),
            std::string::npos)
      << r.output;
  // By the offer: its card, or the offer's own button where that lies over it.
  EXPECT_NE(r.output.find("the button FreeCoinsButton did not react: it is covered by "
                          "GetVehicle"),
            std::string::npos);
  EXPECT_EQ(test::dumped(r.output, "LoadingPanel", "active"), Values{"0"}) << "Next was not hit";
  EXPECT_EQ(test::dumped(r.output, "GetVehiclePopUp", "active"), Values{"0"});
  EXPECT_EQ(r.output.find("the button FreeCoinsButton did not react", r.output.find("t=2.200")),
            std::string::npos)
      << "with the offer closed the button beneath takes the tap";
}

// Tapping Next, Restart or Home twice: the loading screen covers the panel after the first tap,
// so the second reaches nothing, and a load asked for while one is pending is ignored.
TEST_F(FlowClicks, ASecondTapWhileTheNextSceneLoadsDoesNothing) {
  struct Case {
    const char* tap;
    std::string before;  // what opens the tapped button's panel
    const char* level;   // the HUD's level text after the load, where there is one
  };
  const std::string won = "1 call GameManager.DisplayGameWin\n1.5 click GetVehicleCloseButton\n";
  const Case cases[] = {
      {"NextButton", won, "\"Level 2\""},
      {"CompleteHomeButton", won, nullptr},
      {"FailedRestartButton", "1 call GameManager.DisplayGameOver\n", "\"Level 1\""},
      {"PauseRestartButton", "1 call GameManager.Pause\n", "\"Level 1\""},
  };
  for (const Case& c : cases) {
    std::string tap = c.tap;
    test::RunResult r = play(c.before + "2 click " + tap + "\n2.05 click " + tap +
                             "\n2.5 call LoadingController.DisplayLoading MainMenu\n"
                             "2.6 call LoadingController.DisplayLoading ParkingMode\n" +
                             (c.level ? "4 dump LevelText\n" : "") + "4 quit\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The loading screen's panel, or its bar over it, takes the tap.
    const std::string covered = "the button " + tap + " did not react: it is covered by Loading";
    EXPECT_NE(r.output.find(covered), std::string::npos) << tap << ": " << r.output;
    if (c.level) {
      EXPECT_EQ(test::dumped(r.output, "LevelText", "text"), Values{c.level}) << tap;
    }
    const std::string ignored = "loading: 'MainMenu' asked for while '";
    std::size_t said = r.output.find(ignored);
    EXPECT_NE(said, std::string::npos) << tap;
    EXPECT_EQ(r.output.find("asked for while", said + ignored.size()), std::string::npos)
        << "said once: " << r.output;
  }
}

}  // namespace
}  // namespace fb
