// The shipped scripts played by the real `farebox` program: a whole City route to the win, a
// Parking level won and one lost, each read back from what the run prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

// What one run left behind. The status starts at -1 so that an unfilled value cannot pass for
// success. The readers return every match in output order, so comparing whole lists also checks
// how many dumps there were and in what order.
struct Played {
  int status = -1;
  std::string output;

  /// The value of ` field=` in every dump of the object `name`, in order.
  Values dumped(const std::string& name, const std::string& field) const {
    // The test:: prefix is needed: inside this member, a plain `dumped` would find the member
    // itself. The free function also takes the output first.
    return test::dumped(output, name, field);
  }
  Values lines(const std::string& prefix) const { return test::linesStartingWith(output, prefix); }
};

// GoogleTest builds a new fixture for each test, so every script runs with its own temporary
// directory and finds nothing left there by another test.
class Scripts : public ::testing::Test {
 protected:
  Played play(const std::string& script) {
    test::RunResult result = test::playScript(dir.path(), script);
    return Played{result.status, result.output};
  }

  test::TempDir dir;
};

// The cash list can be followed step by step: 4000 + 40 for the coins, - 500 for the toll, + 20
// for the diamond, - 1000 for the wash, - 2000 for the restart and repair together, + 300 as the
// reward, ending at 860. A changed price or pickup shifts each later number, including the saved
// coins checked at the end.
TEST_F(Scripts, CityLevelOneIsPlayedFromTheDepotToTheWin) {
  Played r = play("city-level1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines("error: "), Values{}) << r.output;
  // A step that had no effect is reported in these lines rather than by the exit status, so they
  // are searched too. Otherwise a later check could fail far from the step that caused it.
  for (const std::string& line : r.lines("t=")) {
    EXPECT_EQ(line.find("did not react"), std::string::npos) << line;
    EXPECT_EQ(line.find("is not active: entering it all the same"), std::string::npos) << line;
  }

  // Coins along the route: two coins, the toll, a diamond, the wash, the restart and the repair,
  // then the level's reward.
  EXPECT_EQ(r.dumped("GameCash", "text"), (Values{"\"4000\"", "\"4040\"", "\"3540\"", "\"3560\"",
                                                  "\"2560\"", "\"560\"", "\"860\""}));
  // The door button: shown by the start button, hidden while the doors are open until the
  // stop's last passenger is in, then shown at once at the Terminal.
  EXPECT_EQ(r.dumped("DoorButton", "active"), (Values{"1", "0", "1", "1", "1", "1"}));
  EXPECT_EQ(r.dumped("Passengers", "text"), (Values{"\"2 / 12\"", "\"5 / 12\"", "\"0 / 12\""}))
      << "two of the City Hopper's 12 seats taken at the Depot Gate, three more at the Market "
         "Square, all get off";
  EXPECT_EQ(r.dumped("Passenger1_1", "active"), (Values{"1", "1", "0", "1"}))
      << "waiting, walking to the door, on board, walking out";
  EXPECT_EQ(r.dumped("SeatedPassenger5", "active"), Values{"1"});
  EXPECT_EQ(r.dumped("Destination2", "active"), Values{"1"});
  EXPECT_EQ(r.dumped("Destination3", "active"), Values{"1"});
  // Three dumps catch the countdown at successive values, which shows that it runs down rather
  // than just appearing.
  EXPECT_EQ(r.dumped("RemaingTimeText", "text"),
            (Values{"\"Passengers Ready in 5\"", "\"Passengers Ready in 4\"",
                    "\"Passengers Ready in 3\""}));
  // Dumped once while the bar is up and once after it has gone; the repair bar is read the same
  // way.
  EXPECT_EQ(r.dumped("WashingBar", "active"), (Values{"1", "0"}));
  EXPECT_EQ(r.dumped("RepairingBar", "active"), (Values{"1", "0"}));
  EXPECT_EQ(r.dumped("Explosion", "active"), Values{"1"}) << "the car that was hit";
  EXPECT_EQ(r.dumped("LandMineExplosion1", "active"), (Values{"1", "0"}))
      << "the explosion ends after its burst";
  EXPECT_EQ(r.dumped("Landmine1", "active"), Values{"0"}) << "gone 2 s after the blast";
  // Put 5 m above the checkpoint, the bus is falling back onto its wheels a few frames later.
  Values buses = r.lines("bus 0 City Hopper active=1 ");
  // Fatal, since back() on an empty list is undefined.
  ASSERT_FALSE(buses.empty());
  glm::vec3 at(0.0f);
  float yaw = 0.0f;
  // sscanf returns how many values it converted and stops at the first mismatch, so 4 means that
  // the fixed text, the whole position and the yaw were all read. The zeros set above would
  // otherwise look like a real place.
  ASSERT_EQ(std::sscanf(buses.back().c_str(), "bus 0 City Hopper active=1 pos=%f,%f,%f yaw=%f",
                        &at.x, &at.y, &at.z, &yaw),
            4)
      << buses.back();
  // Compared exactly, so the bus may not have drifted sideways at all; height is left out because
  // it is still falling.
  EXPECT_EQ(glm::vec2(at.x, at.z), glm::vec2(40.0f, 48.0f))
      << "the paid restart is at the checkpoint";
  // Together with the upper limit of 5, this leaves room for at most half a metre of fall since
  // the bus was put down. A later dump in the script would break it.
  EXPECT_GT(at.y, 4.5f) << "above it";
  EXPECT_LE(at.y, 5.0f);
  EXPECT_EQ(yaw, 180.0f);

  EXPECT_EQ(r.lines("status "), Values{"status GameOver"});
  EXPECT_EQ(r.dumped("LevelCompletePanel", "active"), Values{"1"});
  EXPECT_EQ(r.dumped("LevelReward", "text"), Values{"\"300\""});
  EXPECT_EQ(r.dumped("TotalCrash", "text"), Values{"\"1, none yours\""})
      << "the scripted bus stood still when the car ran into it";
  EXPECT_EQ(r.dumped("StarsText", "text"), Values{"\"3 / 3 stars\""});
  EXPECT_EQ(r.dumped("GetVehiclePopUp", "active"), (Values{"1", "0"}));
  Values prefs = r.lines("pref ");
  // std::find matches whole lines, so a longer number beginning with 860 would not count, and the
  // order of the other prefs does not matter.
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref coins int 860"), prefs.end())
      << "560 left after the route, and the reward of 300";
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref M0levelUnlocked1 int 1"), prefs.end());
  EXPECT_EQ(r.dumped("LevelText", "text"), Values{"\"Level 2\""}) << "Next plays level 2";
}

// The saved 1150 is the reward of 150 on top of 1000 held before it. The door button and the win
// panel are followed through the zones, and the last zone differs from the others in going
// straight to the win.
TEST_F(Scripts, ParkingLevelOneIsWonAfterItsThreeZones) {
  Played r = play("parking-level1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines("error: "), Values{}) << r.output;
  for (const std::string& line : r.lines("t=")) {
    EXPECT_EQ(line.find("did not react"), std::string::npos) << line;
  }
  EXPECT_EQ(r.dumped("Passengers", "text"), (Values{"\"1 / 12\"", "\"2 / 12\""}));
  EXPECT_EQ(r.dumped("DoorButton", "active"), (Values{"1", "1", "1", "0"}))
      << "the last zone has no door cycle";
  // The completion camera and the win panel both go from 0 to 1, so each is dumped before and
  // after the win.
  EXPECT_EQ(r.dumped("camPosOnComplete", "active"), (Values{"0", "1"}));
  EXPECT_EQ(r.dumped("LevelCompletePanel", "active"), (Values{"0", "1"}))
      << "the win comes 3 s after parking in the last zone";
  EXPECT_EQ(r.lines("status "), Values{"status GameOver"});
  EXPECT_EQ(r.dumped("LevelReward", "text"), Values{"\"150\""});
  Values prefs = r.lines("pref ");
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref coins int 1150"), prefs.end());
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref M4levelUnlocked1 int 1"), prefs.end());
}

// Follows one level through five crashes, the loss and a restart. Seven counter values are
// expected: 0 to 5, then 0 again after the restart.
TEST_F(Scripts, ParkingIsLostAfterTheFifthCrash) {
  Played r = play("parking-crashes");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines("error: "), Values{}) << r.output;
  EXPECT_EQ(r.dumped("CrashText", "text"), (Values{"\"0 /5\"", "\"1 /5\"", "\"2 /5\"", "\"3 /5\"",
                                                   "\"4 /5\"", "\"5 /5\"", "\"0 /5\""}))
      << "the restarted level counts from zero again";
  EXPECT_EQ(r.lines("status "), (Values{"status InGame", "status GameOver"}));
  EXPECT_EQ(r.dumped("LevelFailedPanel", "active"), (Values{"0", "1"}))
      << "the level is lost 2 s after the fifth crash";
  EXPECT_EQ(r.dumped("HudnavigationCanvas", "active"), Values{"0"});
  Values prefs = r.lines("pref ");
  // Here the pref must be absent, which a misspelt key would also satisfy. The won Parking test
  // looks for the same string and must find it, so change the two together.
  EXPECT_EQ(std::find(prefs.begin(), prefs.end(), "pref M4levelUnlocked1 int 1"), prefs.end());
  // The restart stays on the level that was lost.
  EXPECT_EQ(r.dumped("LevelText", "text"), Values{"\"Level 1\""});
}

// Cash starts at 500 here, and the toll takes all of it. The 20 picked up afterwards and the
// reward of 300 make the saved 320.
TEST_F(Scripts, AFreshInstallGoesFromTheSplashToTheWinAndOnToLevelTwo) {
  Played r = play("first-run");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines("error: "), Values{}) << r.output;
  for (const std::string& line : r.lines("t=")) {
    EXPECT_EQ(line.find("did not react"), std::string::npos) << line;
  }
  // Each dump lists the open panels from the bottom up, so a line with panel 0 begins a new dump:
  // five dumps of 1, 3, 4, 1 and 4 lines. The number belongs to the panel and is not its depth,
  // which is why Inventory is 4 right after 2.
  EXPECT_EQ(r.lines("panel "),
            (Values{"panel 0 MainPanel",                                 // the menu opens
                    "panel 0 MainPanel", "panel 1 ModeSelectionPanel",   // City picked
                    "panel 2 LevelSelectionPanel",                       //
                    "panel 0 MainPanel", "panel 1 ModeSelectionPanel",   // level 1 picked
                    "panel 2 LevelSelectionPanel", "panel 4 Inventory",  //
                    "panel 0 MainPanel",                                 // home again
                    "panel 0 MainPanel", "panel 1 ModeSelectionPanel",   // level 2 picked
                    "panel 2 LevelSelectionPanel", "panel 4 Inventory"}));
  EXPECT_EQ(r.dumped("1", "interactable"), Values{"1"});
  // The same button is read on both visits to the level list, before and after the win.
  EXPECT_EQ(r.dumped("2", "interactable"), (Values{"0", "1"})) << "locked, then won open";
  EXPECT_EQ(r.dumped("Next", "active"), Values{"1"}) << "the free bus is owned";
  EXPECT_EQ(r.dumped("GameCash", "text"), (Values{"\"500\"", "\"0\"", "\"20\""}));
  EXPECT_EQ(r.dumped("LevelText", "text"), (Values{"\"Level 1\"", "\"Level 2\""}));
  EXPECT_EQ(r.lines("status "), Values{"status GameOver"});
  Values prefs = r.lines("pref ");
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref coins int 320"), prefs.end())
      << "20 left after the toll and the reward of 300";
  EXPECT_NE(std::find(prefs.begin(), prefs.end(), "pref M0levelUnlocked1 int 1"), prefs.end());
  EXPECT_EQ(r.lines("bus ").size(), 1u);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  EXPECT_EQ(r.lines("bus ").front().rfind("bus 0 ", 0), 0u);
}

}  // namespace
}  // namespace fb
