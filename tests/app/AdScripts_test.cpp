// The shipped ad scripts played by the real `farebox` program: rewarded ads paying a toll and
// doubling a level reward, and a level played to its end when no ad can be had.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

// Each test gets its own temporary data folder. Runs within one test share it, so a save written
// by one run is read by the next, but nothing passes between tests.
class AdScripts : public ::testing::Test {
 protected:
  test::RunResult play(const std::string& script, const std::string& flags = "") {
    return test::playScript(dir.path(), script, flags);
  }
  static Values dumped(const std::string& output, const std::string& name,
                       const std::string& field) {
    return test::dumped(output, name, field);
  }
  // True only for a complete line. For "pref coins int 1600" the prefix search would also bring
  // "pref coins int 16000", which the comparison then turns down.
  static bool has(const std::string& output, const std::string& line) {
    Values lines = test::linesStartingWith(output, line);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  test::TempDir dir;
};

TEST_F(AdScripts, ARewardedAdPaysTheTollAndAnotherDoublesTheLevelReward) {
  test::RunResult r = play("ads-rewards");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
  // The lines hold every change of the slot in order: two showings, each followed by a new ready
  // state, so the slot loads again after each ad.
  Values slots = test::linesStartingWith(r.output, "slot rewardedHf ");
  EXPECT_EQ(slots,
            (Values{"slot rewardedHf empty", "slot rewardedHf ready", "slot rewardedHf showing",
                    "slot rewardedHf ready", "slot rewardedHf showing", "slot rewardedHf ready"}));
  EXPECT_EQ(dumped(r.output, "TollPanel", "active"), (Values{"1", "0"}))
      << "open while the ad plays, closed when it has been watched";
  EXPECT_EQ(dumped(r.output, "GameCash", "text"), (Values{"\"1000\"", "\"1600\""}))
      << "no coins for the toll; the reward of 300 twice";
  EXPECT_EQ(dumped(r.output, "TotalReward", "text"), (Values{"\"300\"", "\"600\""}));
  EXPECT_EQ(dumped(r.output, "FreeCoinsButton", "interactable"), Values{"0"});
  EXPECT_TRUE(has(r.output, "pref coins int 1600"));
  // The two checks belong together. The first proves that the script's command ran at 86 s, the
  // second that it found an ad to close; without the first, a command that never ran would pass.
  EXPECT_TRUE(has(r.output, "t=86.000 ad-close"));
  EXPECT_FALSE(has(r.output, "t=86.000 the viewer closed nothing: no ad is showing"))
      << "the complete panel's interstitial was on the screen";
}

// The expected values are text as the program prints it. totalReward therefore carries the
// quotation marks of the dump, which dumped() keeps, while coins is appended to a "pref" line and
// has none.
struct Unavailable {
  const char* name;
  const char* flags;
  bool doNotShowAds;  // a save that holds the key
  const char* coins;
  const char* totalReward;
};

void PrintTo(const Unavailable& u, std::ostream* os) {
  *os << u.name << ": flags " << ::testing::PrintToString(u.flags)
      << (u.doNotShowAds ? ", DoNotShowAds saved" : "") << ", coins " << u.coins
      << ", total reward " << u.totalReward;
}

class AdsUnavailable : public AdScripts, public ::testing::WithParamInterface<Unavailable> {};

TEST_P(AdsUnavailable, LeaveTheLevelPlayableToItsEnd) {
  const Unavailable& u = GetParam();
  // A short run of its own writes the key into the save first. play() then starts in the same
  // folder and finds it there, as a player's second start would.
  if (u.doNotShowAds) {
    test::RunResult seeded = test::farebox(
        "--headless --data-dir " + test::quoted(dir.path()) + " --script " +
        test::quoted(dir.write("seed.txt", "0 set-pref int DoNotShowAds 1\n0 quit\n")));
    ASSERT_EQ(seeded.status, 0) << seeded.output;
  }
  test::RunResult r = play("ads-unavailable", u.flags);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r.output, "status GameOver")) << r.output;
  EXPECT_TRUE(has(r.output, "pref M0levelUnlocked1 int 1"));
  // The reward tells the two cases apart. With DoNotShowAds the total is 600, the doubled 300,
  // while without fill it stays at 300 because no ad came to double it.
  EXPECT_TRUE(has(r.output, std::string("pref coins int ") + u.coins));
  EXPECT_EQ(dumped(r.output, "TotalReward", "text"), Values{u.totalReward});
  EXPECT_EQ(dumped(r.output, "TollPanel", "active"), Values{"0"}) << "paid one way or the other";
  EXPECT_EQ(test::linesStartingWith(r.output, "panel "), Values{"panel 0 MainPanel"});
  // The saved key means that no ad is requested, so there are no errors either. Without fill the
  // requests are made and fail, so that branch counts the failures instead.
  if (u.doNotShowAds) {
    EXPECT_EQ(r.output.find("Interstitial ad"), std::string::npos) << "none is ever asked for";
    // The prefix spells out an empty slot, with no id and nothing loaded, showing or pending, and
    // it has to match four times over the run.
    EXPECT_EQ(test::linesStartingWith(r.output,
                                      "banner m_SmartBannerAd id=- "
                                      "loaded=0 showing=0 pending=0")
                  .size(),
              4u);
    EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
  } else {
    EXPECT_EQ(test::linesStartingWith(r.output, "slot rewardedHf ready"), Values{});
    // Four interstitial slots each log one first load and four retries, 4 * (1 + 4) = 20 lines.
    // Changing the retry delays or the length of the script changes this count.
    EXPECT_EQ(test::linesStartingWith(r.output,
                                      "error: interstitial ad failed to load an ad "
                                      "with error : No fill.")
                  .size(),
              4u * 5u)
        << "each interstitial slot's load, asked again 5, 10, 20 and 40 s after it failed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdsUnavailable,
    ::testing::Values(Unavailable{"NoFill", "--ads nofill", false, "800", "\"300\""},
                      Unavailable{"DoNotShowAds", "", true, "1600", "\"600\""}),
    [](const auto& test) { return std::string(test.param.name); });

// Video offers pressed before any rewarded ad had loaded, then paid with coins or declined: the
// ad later watched for the toll pays the toll alone.
TEST_F(AdScripts, ALaterAdPaysOnlyWhatItWasShownFor) {
  test::RunResult r = play("ads-stale-offers");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
  EXPECT_EQ(dumped(r.output, "TollPanel", "active"), Values{"0"}) << "the toll is paid";
  EXPECT_EQ(dumped(r.output, "WashingBar", "active"), (Values{"0", "0"}))
      << "the wash paid with coins is not run again";
  EXPECT_EQ(dumped(r.output, "RepairingBar", "active"), Values{"0"})
      << "the declined repair does not start";
  Values buses = test::linesStartingWith(r.output, "bus 0 ");
  // Has to stop the test on failure, because both lines are indexed below.
  ASSERT_EQ(buses.size(), 2u);
  // Compares positions as text, taking 24 characters from "pos=" on, label included. Anything past
  // that width is ignored, and a line without "pos=" makes substr throw, which fails the test.
  auto place = [](const std::string& line) { return line.substr(line.find("pos="), 24); };
  EXPECT_EQ(place(buses[1]), place(buses[0])) << "not put back at the checkpoint";
}

// On the mixed network a failed load is tried again, so the menu's offer keeps coming back: of
// forty requests 4 s apart, only those made while an ad is on the screen or that fail to open
// go unanswered (without the retries these seeds opened 3, 8 and 6 ads).
class FlakyOffers : public AdScripts, public ::testing::WithParamInterface<int> {};

TEST_P(FlakyOffers, ComeBackAfterFailedLoads) {
  test::RunResult r = play("ads-flaky-offers", "--ads flaky --seed " + std::to_string(GetParam()));
  ASSERT_EQ(r.status, 0) << r.output;
  // The offer may open either kind of rewarded ad, so both are counted together.
  std::size_t opened =
      test::linesStartingWith(r.output, "Rewarded ad full screen content opened.").size() +
      test::linesStartingWith(r.output, "Rewarded interstitial ad full screen content opened.")
          .size();
  EXPECT_GE(opened, 15u) << r.output;
  // The balance is checked against the ads counted in the same output, not against a fixed number:
  // 15 opened ads must leave "15000". An ad paid twice or not at all breaks the equality.
  EXPECT_EQ(dumped(r.output, "GameCashText", "text"),
            Values{"\"" + std::to_string(1000 * opened) + "\""})
      << "each ad that opened paid once";
}

// The seed fixes the network's mixture of failures, which lets a lower bound on the opened ads
// hold from run to run.
INSTANTIATE_TEST_SUITE_P(Seeds, FlakyOffers, ::testing::Values(3, 6, 7),
                         [](const auto& test) { return "Seed" + std::to_string(test.param); });

// The level's countdown asks for an interstitial every 10 s in Parking and at each City stop;
// the network's frequency cap (50 s on the shipped "fill") lets one through, and nothing is
// logged for the others.
struct Capped {
  // Name of a shipped script, without folder or ending; playScript() adds both.
  const char* script;
  std::size_t shown;  // without the cap: 5 and 3
};

void PrintTo(const Capped& c, std::ostream* os) {
  *os << c.script << " shows " << c.shown;
}

class CappedInterstitials : public AdScripts, public ::testing::WithParamInterface<Capped> {};

TEST_P(CappedInterstitials, AreShownAtMostOncePerCap) {
  test::RunResult r = play(GetParam().script);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "Interstitial ad full screen content opened.").size(),
            GetParam().shown)
      << r.output;
  // A request held back by the cap must stay silent, so even one error line fails the case.
  EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, CappedInterstitials,
                         ::testing::Values(Capped{"ads-parking-minute", 1},
                                           Capped{"city-level1", 2}),
                         [](const auto& test) {
                           // GoogleTest allows only letters, digits and underscores in a test
                           // name, so "ads-parking-minute" becomes "adsparkingminute".
                           std::string name = test.param.script;
                           std::erase(name, '-');
                           return name;
                         });

// What a headless run sees never depends on how fast the SDK's thread was.
TEST_F(AdScripts, TheMixedNetworkPlaysTheSameForTheSameSeed) {
  test::RunResult first = play("ads-rewards", "--ads flaky --seed 3");
  // The second run gets a folder of its own, since the save left by the first would give it
  // another starting balance.
  test::TempDir other;
  std::string path = std::string(FAREBOX_SOURCE_DIR) + "/data/scripts/ads-rewards.txt";
  test::RunResult second = test::farebox("--headless --data-dir " + test::quoted(other.path()) +
                                         " --ads flaky --seed 3 --script " + test::quoted(path));
  ASSERT_EQ(first.status, 0) << first.output;
  // Leaves the first line out of the comparison and keeps everything from its newline on. Output
  // without a newline makes substr throw.
  auto afterFirstLine = [](const std::string& out) { return out.substr(out.find('\n')); };
  EXPECT_EQ(afterFirstLine(second.output), afterFirstLine(first.output));
}

TEST_F(AdScripts, AnUnknownProfileIsAUsageMessage) {
  test::RunResult r = test::farebox("--headless --ads sometimes");
  EXPECT_EQ(r.status, 2);
  // rfind with position 0 matches only at the very start, so the message has to come first and be
  // followed by the usage. The rest of the usage text is left open.
  EXPECT_EQ(r.output.rfind("farebox: bad --ads value 'sometimes': expected fill, nofill, flaky or "
                           "off\nusage: ",
                           0),
            0u)
      << r.output;
}

TEST_F(AdScripts, AViewerClosingWhenNoAdShowsIsToldSo) {
  // The dump shares its time with the close and comes after it, so it shows the slots once the
  // close has been handled. The quit follows 0.1 s later.
  test::RunResult r =
      test::farebox("--headless --mode 0 --data-dir " + test::quoted(dir.path()) + " --script " +
                    test::quoted(dir.write("close.txt", "0.5 ad-close\n0.5 dump ads\n0.6 quit\n")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r.output, "t=0.500 the viewer closed nothing: no ad is showing")) << r.output;
  // With a single dump in the script, these counts are the number of slots and banners. Adding a
  // slot to the dump means changing them.
  EXPECT_EQ(test::linesStartingWith(r.output, "slot ").size(), 10u);
  EXPECT_EQ(test::linesStartingWith(r.output, "banner ").size(), 2u);
}

}  // namespace
}  // namespace fb
