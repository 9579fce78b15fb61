// The ad service through the simulated SDK: its start-up, the ten slots and their waterfalls,
// reloads, failures, and the "DoNotShowAds" key.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ads/AdServiceRig.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/InterstitialAd.h"
#include "store/PrefStore.h"

namespace fb {
namespace {

using test::Lines;
using test::Slot;

// The tests drive the service from outside: they step the game frame by frame and read each slot
// as a word such as "empty", "loading", "ready", "capped" or "showing", together with the log. A
// typical test builds the service, runs frames until the slots it needs are ready, then shows and
// closes ads through the simulated SDK. Start-up begins on the first frame, so overrides of the
// profile, the caps or a unit id go between build() and that frame. Waits are in stepped game
// seconds, so no test sleeps.
class AdService : public test::AdServiceRig {};

class StartUp : public AdService, public ::testing::WithParamInterface<bool> {};

TEST_P(StartUp, GoesThroughConsentToEverySlotAndBothBanners) {
  const bool debugs = GetParam();
  build();
  ads().showDebugs = debugs;
  ASSERT_TRUE(runUntil([this] { return allReady() && ads().IsRectBannerLoaded(); }, 3.0));
  EXPECT_TRUE(ads().IsBannerLoaded());
  EXPECT_TRUE(ads().IsBannerShowing()) << "Initialization shows the standard banner";
  EXPECT_FALSE(ads().IsRectBannerShowing());
  EXPECT_EQ(errors(), Lines{});
  EXPECT_EQ(engine.log().count("Interstitial ad loaded with response : {ResponseId: fbx-resp-"),
            4u);
  Lines debugLines;
  for (const LogLine& line : engine.log().lines()) {
    // rfind with position 0 is a prefix test, while "Calling" is looked for anywhere because a
    // colour tag comes before it.
    if (line.text.rfind("Loading the", 0) == 0 || line.text.find("Calling") != std::string::npos) {
      debugLines.push_back(line.text);
    }
  }
  // With debugs off this stays empty, so the same comparison proves that none of these lines is
  // logged.
  Lines expected;
  if (debugs) {
    expected = {"Loading the rewarded interstitial ad.",
                "Loading the rewarded interstitial ad.",
                "Loading the rewarded interstitial ad.",
                "Loading the rewarded ad.",
                "Loading the rewarded ad.",
                "Loading the rewarded ad.",
                "<color=green>Calling :- Initialized AD </color>"};
  }
  EXPECT_EQ(debugLines, expected);
}

INSTANTIATE_TEST_SUITE_P(Debugs, StartUp, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "On" : "Off"; });

TEST_F(AdService, AnOfflineStartKeepsAdsOffEvenWhenTheConnectionComesBack) {
  engine.device().setInternetReachable(false);
  build();
  // The start must meet the missing connection, so one frame passes before the connection returns.
  // The ten seconds that follow are far more than the three a normal start is given.
  frames(1);
  engine.device().setInternetReachable(true);
  seconds(10);
  EXPECT_EQ(states(), every("empty"));
  EXPECT_EQ(ads().smartBanner(), nullptr);
  EXPECT_EQ(ads().rectBanner(), nullptr);
}

TEST_F(AdService, AConsentErrorStopsTheStartAndAnAnswerWithoutOneGoesOn) {
  engine.device().setInternetReachable(false);  // so the service's own start stops at once
  build();
  frames(1);
  ads().OnConsentInfoUpdated(FormError{2, "The consent information could not be updated."});
  seconds(5);
  EXPECT_EQ(states(), every("empty"));
  // The device is still offline here, so the slots fill through the consent answer alone, and the
  // earlier error has not blocked a later start.
  ads().OnConsentInfoUpdated(std::nullopt);
  EXPECT_TRUE(runUntil([this] { return allReady(); }, 3.0));
}

TEST_F(AdService, WhenTheSdkNeverInitialisesNothingLoads) {
  build();
  engine.service<AdsSdk>().setProfile(AdsProfile::Off);  // over the shipped setting
  seconds(10);
  EXPECT_EQ(states(), every("empty"));
  EXPECT_EQ(ads().smartBanner(), nullptr);
}

TEST_F(AdService, DoNotShowAdsStopsInterstitialsAndBannersButNotRewardedAds) {
  engine.service<PrefStore>().setString("DoNotShowAds", "");  // its value does not matter
  build();
  // The wait is on the last slot alone, because allReady() can't hold while the interstitial slots
  // stay empty.
  ASSERT_TRUE(runUntil([this] { return state(Slot::RewardedInterstitialLf) == "ready"; }, 3.0));
  // Extra time in which an interstitial or a banner would turn up if one had been requested after
  // all.
  seconds(2);
  EXPECT_EQ(states(), (Lines{"empty", "empty", "empty", "empty", "ready", "ready", "ready", "ready",
                             "ready", "ready"}));
  EXPECT_EQ(engine.log().count("Interstitial ad"), 0u) << "no interstitial was ever requested";
  EXPECT_EQ(ads().smartBanner(), nullptr);
  EXPECT_EQ(ads().rectBanner(), nullptr);
  bool called = false;
  ads().ShowBanner([&called](AdsResult) { called = true; });
  ads().ShowRectBanner([&called](AdsResult) { called = true; });
  // The callbacks are not run at all, so a caller gets no failure result to wait for.
  EXPECT_FALSE(called);
  ads().RequestInterstitialHf();
  ads().ShowInterstitialAd();
  EXPECT_EQ(showing(), "none");
  ads().ShowRewarded();
  EXPECT_EQ(showing(), "rewardedHf");
}

TEST_F(AdService, InterstitialsGoCustomHfMfLfAndASlotThatFailedToLoadStaysEmpty) {
  build();
  engine.service<AdsSdk>().setInterstitialCaps(
      {});  // the order of the slots, not how often they show
  // Set before the first frame, so the slot's first request already carries the empty id and is
  // refused.
  ads().interstitialIdHf = "";
  ASSERT_TRUE(runUntil([this] { return state(Slot::RewardedInterstitialLf) == "ready"; }, 3.0));
  EXPECT_EQ(errors(), (Lines{"interstitial ad failed to load an ad with error : Invalid request: "
                             "the ad unit id '' is not of the form "
                             "fbx-pub-XXXXXXXXXXXXXXXX/NNNNNNNNNN."}));
  Lines shown;
  // Each show starts again from the top of the order. In round two the custom slot is still
  // loading and Hf is empty, so Mf is taken; in round three custom and Mf are both loading, which
  // leaves Lf.
  for (int round = 0; round < 3; ++round) {
    ads().ShowInterstitialAd();
    shown.push_back(showing());
    closeTheAd();
  }
  EXPECT_EQ(shown, (Lines{"interstitialCustom", "interstitialMf", "interstitialLf"}))
      << "each closed slot loads again, and a show meanwhile takes the next one";
  EXPECT_EQ(state(Slot::InterstitialHf), "empty");
  // An ordinary failed load would have been retried after 5 and then 10 seconds, so 30 seconds
  // with one error line show that this slot is not retried.
  seconds(30);
  ads().ShowInterstitialAd();
  EXPECT_EQ(showing(), "interstitialCustom");
  EXPECT_EQ(state(Slot::InterstitialHf), "empty") << "never asked for again";
  EXPECT_EQ(errors().size(), 1u);
}

// The network's frequency cap, by profile: after an interstitial opens, none is ready until the
// cap has passed; nothing is shown and nothing logged meanwhile, and rewarded ads go on.
struct Cap {
  const char* name;
  std::optional<std::map<AdsProfile, double>> caps;  // none: the shipped settings'
  double heldBack;                                   // seconds after the opening, 0: never
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Cap. An absent
// map prints as the shipped caps, an empty one prints no profile at all.
void PrintTo(const Cap& c, std::ostream* os) {
  *os << c.name << ":";
  if (!c.caps) *os << " the shipped caps";
  for (const auto& [profile, seconds] : c.caps.value_or(std::map<AdsProfile, double>{})) {
    *os << ' ' << toString(profile) << '=' << seconds;
  }
  *os << ", held back " << c.heldBack << " s";
}

class InterstitialCap : public AdService, public ::testing::WithParamInterface<Cap> {};

TEST_P(InterstitialCap, HoldsInterstitialsBackForTheProfilesCap) {
  const Cap& c = GetParam();
  build();
  if (c.caps) engine.service<AdsSdk>().setInterstitialCaps(*c.caps);
  ASSERT_TRUE(runUntil([this] { return allReady(); }, 3.0));
  ads().ShowInterstitialAd();
  ASSERT_EQ(showing(), "interstitialCustom");
  // The ad opens during these frames, so the time read next is at most a frame or two from the
  // start of the cap. The 0.2 s margins below absorb that difference.
  frames(2);  // opened
  double opened = engine.clock().time();
  closeTheAd();
  seconds(1);
  ads().ShowRewarded();
  EXPECT_EQ(showing(), "rewardedHf") << "rewarded ads are not capped";
  closeTheAd();
  std::string held = c.heldBack > 0 ? "capped" : "ready";
  EXPECT_EQ(state(Slot::InterstitialHf), held);
  EXPECT_EQ(state(Slot::InterstitialCustom), held) << "loaded again, and held back too";
  ads().ShowInterstitialAd();
  EXPECT_EQ(showing(), c.heldBack > 0 ? "none" : "interstitialCustom");
  if (c.heldBack > 0) {
    // Steps to 0.2 s before the cap ends, taking off the time already spent. With a cap of 50 and
    // an opening at 2.0 s the clock goes to 51.8 s, and the 0.4 s below takes it to 52.2 s.
    seconds(opened + c.heldBack - 0.2 - engine.clock().time());
    ads().ShowInterstitialAd();
    EXPECT_EQ(showing(), "none");
    seconds(0.4);
    ads().ShowInterstitialAd();
    EXPECT_EQ(showing(), "interstitialCustom") << "the cap has passed";
  }
  EXPECT_EQ(errors(), Lines{});
}

// The tests run on the shipped fill profile. OnlyFlaky therefore holds nothing back: the given map
// replaces the shipped caps and has no entry for fill.
INSTANTIATE_TEST_SUITE_P(
    Profiles, InterstitialCap,
    ::testing::Values(Cap{"Shipped", std::nullopt, 50.0},
                      Cap{"Fill20", std::map<AdsProfile, double>{{AdsProfile::Fill, 20.0}}, 20.0},
                      Cap{"OnlyFlaky", std::map<AdsProfile, double>{{AdsProfile::Flaky, 20.0}},
                          0.0},
                      Cap{"None", std::map<AdsProfile, double>{}, 0.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdService, RewardedAdsGoTierByTierTheRewardedOneFirstAndEachLoadsAgainOnceClosed) {
  build();
  ASSERT_TRUE(runUntil([this] { return allReady(); }, 3.0));
  Lines shown;
  // The six rounds take less time than one reload, so no closed slot is ready again to be picked a
  // second time.
  for (int round = 0; round < 6; ++round) {
    ads().ShowRewarded();
    shown.push_back(showing());
    closeTheAd();
  }
  EXPECT_EQ(shown, (Lines{"rewardedHf", "rewardedInterstitialHf", "rewardedMf",
                          "rewardedInterstitialMf", "rewardedLf", "rewardedInterstitialLf"}));
  // The text starts at the space before "full", so it matches the lines of both rewarded kinds.
  EXPECT_EQ(engine.log().count(" full screen content closed."), 6u);
  EXPECT_TRUE(runUntil([this] { return allReady(); }, 2.0)) << "without any reward asked for";
}

TEST_F(AdService, AShowWhileOneOfItsAdsIsOnTheScreenWaits) {
  build();
  ASSERT_TRUE(runUntil([this] { return allReady(); }, 3.0));
  ads().ShowInterstitialAd();
  ads().ShowRewarded();
  ads().ShowInterstitialAd();
  // Neither extra show is queued or uses up an ad: a second later the first ad is still on the
  // screen and the rewarded slots are still ready.
  seconds(1);
  EXPECT_EQ(showing(), "interstitialCustom");
  EXPECT_EQ(states(), (Lines{"showing", "capped", "capped", "capped", "ready", "ready", "ready",
                             "ready", "ready", "ready"}))
      << "the network's cap holds the other interstitials back from the moment one opened";
  EXPECT_EQ(errors(), Lines{});
}

// Another app's ad on the screen: the service's ad fails to open.
TEST_F(AdService, AnAdThatFailsToOpenIsLoggedAndItsSlotLoadsAgain) {
  build();
  ASSERT_TRUE(runUntil([this] { return allReady(); }, 3.0));
  // The outer pointer is a holder shared by the test and the callback; the inner one is the ad,
  // null until the load is answered. Holding it here also keeps the ad alive while it is on the
  // screen.
  auto other = std::make_shared<std::shared_ptr<InterstitialAd>>();
  InterstitialAd::load("fbx-pub-0123456789abcdef/0000000001", AdRequest{},
                       [this, other](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                         engine.post([other, ad] { *other = ad; });
                       });
  ASSERT_TRUE(runUntil([other] { return *other != nullptr; }, 2.0));
  (*other)->show();
  ads().ShowRewarded();
  // A failed opening leads to a new request within a second, without the 5 s wait that follows a
  // failed load.
  ASSERT_TRUE(runUntil([this] { return state(Slot::RewardedHf) == "loading"; }, 1.0));
  EXPECT_EQ(errors(), (Lines{"Rewarded ad failed to open full screen content with error : "
                             "Another full-screen ad is already showing."}));
  EXPECT_TRUE(runUntil([this] { return state(Slot::RewardedHf) == "ready"; }, 2.0));
}

// Game seconds at which a slot was asked for: each time it goes loading.
class Requests {
 public:
  void watch(const std::string& state, double now) {
    // Only the change to "loading" counts, since the slot keeps that state for many frames during
    // one request.
    if (state == "loading" && last_ != "loading") times.push_back(now);
    last_ = state;
  }
  /// The waits between one answer (0.5 s after its request) and the next request.
  std::vector<double> waits() const {
    std::vector<double> w;
    // Requests at 1.0 s and 6.5 s are 5.5 s apart; less the 0.5 s until the answer, the wait is 5
    // s. The result has one entry fewer than there were requests.
    for (std::size_t i = 1; i < times.size(); ++i) w.push_back(times[i] - times[i - 1] - 0.5);
    return w;
  }
  std::vector<double> times;

 private:
  std::string last_;
};

TEST_F(AdService, AFailedLoadIsTriedAgainAfterAWaitThatDoublesUpToAMinute) {
  build();
  engine.service<AdsSdk>().setProfile(AdsProfile::NoFill);  // over the shipped setting
  Requests rewarded;
  // The seven waits add up to 255 s, and with seven answers of 0.5 s the eighth request comes
  // 258.5 s after the first. A ninth would need 60.5 s more, so 280 s ends between the two.
  for (int i = 0; i < static_cast<int>(280 / kDt); ++i) {
    frames(1);
    rewarded.watch(state(Slot::RewardedHf), engine.clock().time());
  }
  std::vector<double> waits = rewarded.waits();
  std::vector<double> expected{5, 10, 20, 40, 60, 60, 60};
  ASSERT_EQ(waits.size(), expected.size()) << ::testing::PrintToString(rewarded.times);
  for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.1);
  EXPECT_EQ(lines("interstitial ad failed to load an ad with error : No fill."), 4u * 8u)
      << "each interstitial slot's failures, logged as ever";
  // The first letter is left out so that "Rewarded" and "rewarded" both match.
  EXPECT_EQ(engine.log().count("ewarded"), 0u) << "a failed rewarded load is not logged";
}

TEST_F(AdService, ARetryWaitsInRealTimeWhateverTheGameTimeDoes) {
  build();
  engine.service<AdsSdk>().setProfile(AdsProfile::NoFill);
  ASSERT_TRUE(runUntil([this] { return state(Slot::RewardedHf) == "loading"; }, 2.0));
  // The slot turning empty marks the failed answer, which is where the 5 s wait begins.
  ASSERT_TRUE(runUntil([this] { return state(Slot::RewardedHf) == "empty"; }, 2.0));
  engine.clock().setTimeScale(0.0f);  // the game stands still
  // Frames still advance by wall time at scale zero. The checks at 4.9 s and 5.1 s close in on the
  // 5 s wait from both sides.
  seconds(4.9);
  EXPECT_EQ(state(Slot::RewardedHf), "empty");
  seconds(0.2);
  EXPECT_EQ(state(Slot::RewardedHf), "loading") << "asked again 5 s later all the same";
}

TEST_F(AdService, ALoadRefusedAsInvalidIsNotTriedAgain) {
  build();
  ads().rewardedHfId = "not-a-unit";
  seconds(30);
  EXPECT_EQ(state(Slot::RewardedHf), "empty");
  EXPECT_EQ(state(Slot::RewardedMf), "ready");
}

TEST_F(AdService, ASecondServiceRemovesItselfAndTheFirstStays) {
  build();
  AdManager* first = &ads();
  build();
  // The second service is in the world after build() and needs a frame to remove itself.
  frames(1);
  EXPECT_EQ(AdManager::Instance(), first);
  std::size_t services = 0;
  engine.world().visit(
      [&services](GameObject& o) { services += o.getComponent<AdManager>() != nullptr; });
  EXPECT_EQ(services, 1u);
  EXPECT_TRUE(first->gameObject().keptAlive());
}

}  // namespace
}  // namespace fb
