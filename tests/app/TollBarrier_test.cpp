// City level 1's toll plaza through the real program: the bus, driven at the barrier after the
// first stop, stays before it until the toll is paid (with coins, by a video, or let through
// when the player can pay neither way), and closing the panel leaves it down.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

// The first stop served where the bus stands, it drives off at 16.5 s and meets the barrier at
// z = 32 by 26 s, where each case does what a player would.
constexpr const char* kToTheBarrier =
    "0 set-pref int lastSelectedGameMode 0\n"
    "0 set-pref string SelectedModeName CityMode\n"
    "0 set-pref int M0lastSelectedLevel 0\n"
    "0 set-pref int lastSelectedInventoryItem 0\n"
    "0 load CityMode\n"
    "0.1 click LetsGoButton\n"
    "0.5 enter ParkBus1\n"
    "1 click StartButtton\n"
    "1.5 click DoorButton\n"
    "16 click DoorButton\n"
    "16.5 drive 0.4 0 0\n"
    "28 dump bus\n"
    "28 dump TollPanel\n";

struct TollCase {
  const char* what;
  const char* flags;
  int coins;
  /// What the player does at the barrier, from 28 s on, with the dumps that follow.
  const char* lines;
  /// Whether the bus stands before the arm at each `dump bus`, the first at 28 s.
  std::vector<bool> held;
  /// TollPanel's `active` at each dump of it, the first at 28 s.
  std::vector<std::string> panel;
};

void PrintTo(const TollCase& c, std::ostream* os) {
  *os << c.what << ": flags " << ::testing::PrintToString(c.flags) << ", " << c.coins << " coins, "
      << ::testing::PrintToString(c.lines) << ", held " << ::testing::PrintToString(c.held)
      << ", panel " << ::testing::PrintToString(c.panel);
}

class TollBarrierPlayed : public ::testing::TestWithParam<TollCase> {};

TEST_P(TollBarrierPlayed, HoldsTheBusUntilTheTollIsPaid) {
  const TollCase& c = GetParam();
  test::TempDir dir;
  std::string script = "0 set-pref int coins " + std::to_string(c.coins) + "\n" + kToTheBarrier +
                       c.lines + "60 quit\n";
  test::RunResult r =
      test::farebox("--headless --data-dir " + test::quoted(dir.path()) + " " + c.flags +
                    " --script " + test::quoted(dir.write("toll.txt", script)));
  ASSERT_EQ(r.status, 0) << r.output;

  std::vector<bool> held;
  for (const std::string& line : test::linesStartingWith(r.output, "bus 0 City Hopper ")) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(std::sscanf(line.c_str(), "bus 0 City Hopper active=1 pos=%f,%f,%f", &x, &y, &z), 3)
        << line;
    // The arm's face is at 31.85, the bus's nose 5.25 m ahead of its middle.
    EXPECT_TRUE(z < 26.65f || z > 28.0f) << "the bus is held at the arm or driving past: " << line;
    held.push_back(z < 26.65f);
  }
  EXPECT_EQ(held, c.held) << r.output;
  EXPECT_EQ(test::dumped(r.output, "TollPanel", "active"), c.panel) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TollBarrierPlayed,
    ::testing::Values(
        TollCase{"PaidWithCoins",
                 "",
                 1000,
                 "32 dump bus\n"
                 "32 click TollPayCashButton\n"
                 "32.1 dump TollPanel\n"
                 "38 dump bus\n",
                 {true, true, false},
                 {"1", "0"}},
        // The shipped network fills: the viewer watches the ad to its end, then the barrier rises.
        TollCase{"PaidByAVideo",
                 "--ads fill",
                 0,
                 "32 click TollVideoAdButton\n"
                 "33 dump bus\n"
                 "33 dump TollPanel\n"
                 "50 dump TollPanel\n"
                 "54 dump bus\n",
                 {true, true, false},
                 {"1", "1", "0"}},
        // No coins and no ad can be had: the coins are refused, the video lets the bus through.
        TollCase{"LetThroughWhenItCanBePaidNeitherWay",
                 "--ads nofill",
                 0,
                 "32 click TollPayCashButton\n"
                 "33 dump bus\n"
                 "33 dump TollPanel\n"
                 "34 click TollVideoAdButton\n"
                 "34.1 dump TollPanel\n"
                 "40 dump bus\n",
                 {true, true, false},
                 {"1", "1", "0"}},
        // Closed, the panel stays closed while the bus pushes on; backed out of the plaza and
        // driven in again, the bus finds the panel open again and the barrier still down.
        TollCase{"ClosedThePanelAndCameBack",
                 "",
                 1000,
                 "32 click TollCrossButton\n"
                 "36 dump bus\n"
                 "36 dump TollPanel\n"
                 "36 drive -0.5 0 0\n"
                 "40 drive 0.4 0 0\n"
                 "50 dump bus\n"
                 "50 dump TollPanel\n",
                 {true, true, true},
                 {"1", "0", "1"}}),
    [](const ::testing::TestParamInfo<TollCase>& param) { return param.param.what; });

}  // namespace
}  // namespace fb
