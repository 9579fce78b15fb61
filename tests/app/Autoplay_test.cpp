// `--autoplay` through the real program: the same seed gives the same result, coins that run
// short are made up for by rewarded ads, and a line that cannot be played is a usage error.

#include <gtest/gtest.h>

#include <string>

#include "app/AppTest.h"

namespace fb::test {
namespace {

std::string resultOf(const RunResult& run) {
  std::vector<std::string> lines = linesStartingWith(run.output, "result ");
  return lines.size() == 1 ? lines.front() : "no single result line in:\n" + run.output;
}

TEST(Autoplay, TheSameSeedPlaysTheSameLevelTheSameWay) {
  RunResult first = farebox("--autoplay --mode 0 --level 0 --seed 7");
  RunResult second = farebox("--autoplay --mode 0 --level 0 --seed 7");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(resultOf(first), resultOf(second));
  EXPECT_EQ(resultOf(first).rfind("result won mode=0 level=0 time=", 0), 0u) << resultOf(first);
}

// City level 1 has a toll, a wash, a repair shop and a checkpoint: with no coins, each is paid by
// an ad, so the balance at the end is what the pick-ups (two coins and a diamond, 20 each) and
// the reward (300) brought.
TEST(Autoplay, PaysWithRewardedAdsWhenTheCoinsRunShort) {
  RunResult run = farebox("--autoplay --mode 0 --level 0 --coins 0 --ads fill");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(resultOf(run).find(" coins=360"), std::string::npos) << resultOf(run);
}

// The pick-ups and the reward stop at the largest balance the save holds; they once wrapped it
// round to a debt of two billion coins.
TEST(Autoplay, CoinsStopAtTheLargestBalance) {
  RunResult run = farebox("--autoplay --mode 0 --level 0 --coins 2147483647");
  EXPECT_EQ(run.status, 0) << run.output;
  std::string result = resultOf(run);
  std::size_t at = result.find(" coins=");
  ASSERT_NE(at, std::string::npos) << result;
  long long coins = std::stoll(result.substr(at + 7));
  EXPECT_GT(coins, 2147483647LL - 5000) << result;
  EXPECT_LE(coins, 2147483647LL) << result;
}

TEST(Autoplay, DeclinesAPaidServiceWhenNoAdComes) {
  RunResult run = farebox("--autoplay --mode 0 --level 0 --coins 0 --ads nofill");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(resultOf(run).rfind("result won", 0), 0u) << resultOf(run);
}

// Cut short by --level-seconds, a level still being played is driven, neither won nor lost.
TEST(Autoplay, DrivesALevelForItsSecondsWhenTold) {
  RunResult run = farebox("--autoplay --mode 0 --level 0 --level-seconds 4");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(resultOf(run).rfind("result driven mode=0 level=0 time=4.0", 0), 0u) << resultOf(run);
}

TEST(Autoplay, DrivesTheOpenWorldForItsTime) {
  RunResult run = farebox("--autoplay --mode 3 --open-world-seconds 30");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(resultOf(run).rfind("result open-world time=30", 0), 0u) << resultOf(run);
  EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
}

TEST(Autoplay, RefusesALineItCannotPlay) {
  EXPECT_EQ(farebox("--autoplay").status, 2);
  EXPECT_EQ(farebox("--coins 5").status, 2);
  EXPECT_EQ(farebox("--rounds 3").status, 2);
  EXPECT_EQ(farebox("--autoplay all --rounds 0").status, 2);
  EXPECT_EQ(farebox("--autoplay --mode 0 --script x.txt").status, 2);
}

}  // namespace
}  // namespace fb::test
