// The simulated ads SDK on its own: its profiles, the life of a shown ad, the one full screen,
// banner views, and that it answers on its own thread the same way for the same seed.

#include "sdk/ads/AdsSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

namespace fb {
namespace {

// A unit id in the form the simulated network accepts; the profile test also tries one that it
// refuses.
constexpr const char* kUnit = "fbx-pub-0123456789abcdef/0000000001";

// An engine whose SDK the test drives by hand, noting what the SDK reports.
class SdkRig {
 public:
  explicit SdkRig(GameOptions options = {}) : engine(options) {}

  void seconds(double s) {
    // Adding a half rounds to the nearest whole frame, so a product just under a whole number
    // loses none: 0.5 s is 30 frames, 0.2 s is 12.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine.frame(1.0 / 60.0);
  }
  AdsSdk& sdk() { return engine.service<AdsSdk>(); }
  /// An SDK callback that notes `what` through the main loop, as the game's hand-over does, and
  /// says so if it was not called on the SDK's thread.
  template <class... Args>
  std::function<void(Args...)> note(std::string what) {
    // The thread is checked here, while the SDK is calling; inside the posted function it would be
    // the main loop's thread. The list itself is changed only in posted functions, so it needs no
    // lock.
    return [this, what](Args...) {
      std::string line = what + (sdk().thread().onThisThread() ? "" : " off the SDK thread");
      engine.post([this, line] { notes.push_back(line); });
    };
  }
  FullScreenAdEvents noted(const std::string& ad) {
    FullScreenAdEvents on;
    // Written out instead of using note because the line carries the amount; these lines and the
    // failure lines do not tell the calling thread.
    on.paid = [this, ad](AdValue v) {
      engine.post([this, ad, v] { notes.push_back(ad + " paid " + std::to_string(v.value)); });
    };
    on.impressionRecorded = note<>(ad + " impression");
    on.fullScreenContentOpened = note<>(ad + " opened");
    on.fullScreenContentClosed = note<>(ad + " closed");
    on.fullScreenContentFailed = [this, ad](AdError e) {
      engine.post([this, ad, e] { notes.push_back(ad + " failed " + std::to_string(e.code)); });
    };
    return on;
  }
  /// Loads an ad and steps until the answer is in.
  template <class Ad>
  std::shared_ptr<Ad> load(const std::string& unit = kUnit) {
    struct Answer {
      bool in = false;
      std::shared_ptr<Ad> ad;
      std::optional<AdError> error;
    };
    // Shared with the callback, because an answer that comes after the wait has been given up must
    // still have somewhere to be written.
    auto answer = std::make_shared<Answer>();
    Ad::load(unit, AdRequest{}, [this, answer](std::shared_ptr<Ad> ad, std::optional<AdError> e) {
      engine.post([answer, ad, e] { *answer = Answer{true, ad, e}; });
    });
    // Waits at most 600 frames, ten seconds of game time. With no answer by then, both the ad and
    // the error come back empty.
    for (int i = 0; i < 600 && !answer->in; ++i) engine.frame(1.0 / 60.0);
    // Replaces the error of the load before, so a filled load leaves it empty.
    error = answer->error;
    return answer->ad;
  }
  // Steps half a second for the answer to arrive. With the Off profile none comes and nothing is
  // noted.
  void initialise() {
    sdk().initialize(note<const InitializationStatus&>("initialised"));
    seconds(0.5);
  }

  GameEngine engine;
  std::vector<std::string> notes;
  std::optional<AdError> error;
};

// The rig is kept apart from the fixture so that flakyRun can make its own, outside any fixture.
class AdsSdkTest : public ::testing::Test, public SdkRig {
 protected:
  explicit AdsSdkTest(GameOptions options = {}) : SdkRig(options) {}
};

struct ProfileCase {
  AdsProfile profile;
  bool initialises;
  int loadError;  // -1: the load fills
};

void PrintTo(const ProfileCase& c, std::ostream* os) {
  *os << toString(c.profile) << (c.initialises ? ", initialises" : ", stays off") << ", load error "
      << c.loadError;
}

class Profiles : public AdsSdkTest, public ::testing::WithParamInterface<ProfileCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so the profile can already be
  // read here and is in force when the engine is built.
  Profiles() : AdsSdkTest(GameOptions{1, std::nullopt, true, GetParam().profile, {}}) {}
};

TEST_P(Profiles, DecideTheInitialisationAndEveryLoad) {
  const ProfileCase& p = GetParam();
  initialise();
  EXPECT_EQ(notes,
            p.initialises ? std::vector<std::string>{"initialised"} : std::vector<std::string>{});
  // Asked for even when initialisation did not happen: the load must then answer with an error
  // instead of staying silent.
  std::shared_ptr<InterstitialAd> ad = load<InterstitialAd>();
  if (p.loadError < 0) {
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);
    EXPECT_TRUE(ad->canShowAd());
    EXPECT_EQ(ad->responseInfo().adSource, "Farebox house ads");
  } else {
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, p.loadError);
    EXPECT_EQ(error->domain, "com.farebox.ads");
  }
  if (p.initialises) {
    // Under NoFill this must still be an invalid request, so the form of the unit id is judged
    // before the question of fill. The Off profile is left out, as its loads fail for want of
    // initialisation.
    load<InterstitialAd>("ca-app-pub-3940256099942544/1033173712");
    ASSERT_TRUE(error) << "not of the network's form";
    EXPECT_EQ(error->code, AdError::kInvalidRequest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sdk, Profiles,
    ::testing::Values(ProfileCase{AdsProfile::Fill, true, -1},
                      ProfileCase{AdsProfile::NoFill, true, AdError::kNoFill},
                      ProfileCase{AdsProfile::Off, false, AdError::kNotInitialised}),
    [](const auto& test) { return std::string(toString(test.param.profile)); });

TEST_F(AdsSdkTest, AShownAdOpensPaysAndClosesWhenTheViewerHasWatchedIt) {
  initialise();
  std::shared_ptr<RewardedAd> ad = load<RewardedAd>();
  ASSERT_TRUE(ad);
  notes.clear();
  ad->events = noted("A");
  ad->show(note<const Reward&>("A reward"));
  // Asked before any frame has run, so the ad must count as used from the call to show, not from
  // its opening.
  EXPECT_FALSE(ad->canShowAd()) << "used up at once";
  seconds(1);
  // After one second the ad has been opened and paid for but has earned nothing; the reward must
  // come between that and the close, within the six seconds stepped in all.
  EXPECT_EQ(notes, (std::vector<std::string>{"A opened", "A impression", "A paid 9500"}));
  seconds(5);
  EXPECT_EQ(notes, (std::vector<std::string>{"A opened", "A impression", "A paid 9500", "A reward",
                                             "A closed"}));
}

TEST_F(AdsSdkTest, AViewerWhoClosesEarlyEarnsNoReward) {
  initialise();
  std::shared_ptr<RewardedAd> ad = load<RewardedAd>();
  ASSERT_TRUE(ad);
  ad->events = noted("A");
  ad->show(note<const Reward&>("A reward"));
  seconds(1);
  notes.clear();
  sdk().closeFullScreenAd();
  // Runs far beyond the time in which a watched ad gives its reward, to show that none arrives
  // late.
  seconds(10);
  EXPECT_EQ(notes, std::vector<std::string>{"A closed"});
}

TEST_F(AdsSdkTest, TheScreenTakesOneAdAtATimeAndEachAdOnce) {
  initialise();
  std::shared_ptr<InterstitialAd> a = load<InterstitialAd>();
  std::shared_ptr<InterstitialAd> b = load<InterstitialAd>();
  ASSERT_TRUE(a && b);
  a->events = noted("A");
  b->events = noted("B");
  notes.clear();
  a->show();
  b->show();
  // The screen is taken and this ad is used as well; code 4 is expected, not the 5 that B gets, so
  // being used is decided first.
  a->show();
  seconds(0.5);
  EXPECT_EQ(notes, (std::vector<std::string>{"A opened", "A impression", "A paid 4200",
                                             "B failed 5", "A failed 4"}));
}

TEST_F(AdsSdkTest, ADestroyedAdFallsSilentAndLeavesTheScreenFree) {
  initialise();
  std::shared_ptr<InterstitialAd> a = load<InterstitialAd>();
  std::shared_ptr<InterstitialAd> b = load<InterstitialAd>();
  ASSERT_TRUE(a && b);
  a->events = noted("A");
  b->events = noted("B");
  a->show();
  seconds(0.5);
  // Forgets A's opening lines, so that anything A still reported after being destroyed, even a
  // close, would break the list below.
  notes.clear();
  a->destroy();
  b->show();
  seconds(10);
  EXPECT_EQ(notes,
            (std::vector<std::string>{"B opened", "B impression", "B paid 4200", "B closed"}));
}

TEST_F(AdsSdkTest, ABannerComesOnTheScreenWhenItLoadsEvenIfHiddenMeanwhile) {
  initialise();
  std::shared_ptr<BannerView> view = BannerView::create(kUnit, AdSize::banner(), AdPosition::Top);
  view->events.loaded = note<>("loaded");
  view->events.paid = note<AdValue>("paid");
  view->loadAd(AdRequest{});
  // Hiding comes before the load has answered. The finished load puts the banner on the screen all
  // the same, whereas the hide after it takes effect at once.
  view->hide();
  EXPECT_FALSE(view->onScreen());
  seconds(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"initialised", "loaded", "paid"}));
  EXPECT_TRUE(view->onScreen());
  view->hide();
  EXPECT_FALSE(view->onScreen());
}

// A window draws what is on the screen from the main thread: it must know of an ad by the frame
// the game hears of it, and forget it by the frame the game hears of the close.
TEST_F(AdsSdkTest, TheMainThreadSeesTheAdOnTheScreenAsTheGameHearsOfIt) {
  sdk().setHouseAds({"Drive the snow", "Buy the double-decker"});
  initialise();
  std::shared_ptr<RewardedAd> ad = load<RewardedAd>();
  ASSERT_TRUE(ad);
  const AdScreen& screen = sdk().screen();
  bool seenWhenOpened = false;
  bool goneWhenClosed = false;
  ad->events.fullScreenContentOpened = [&] {
    // Posted like the game's own hand-over, so the screen is read on the main loop in the frame
    // where the game would hear of the opening.
    engine.post([&] { seenWhenOpened = screen.shown().has_value(); });
  };
  ad->events.fullScreenContentClosed = [&] {
    engine.post([&] { goneWhenClosed = !screen.shown().has_value(); });
  };
  EXPECT_FALSE(screen.shown());
  double askedAt = engine.clock().time();
  ad->show(nullptr);
  seconds(0.2);
  ASSERT_TRUE(screen.shown());
  EXPECT_TRUE(seenWhenOpened);
  EXPECT_EQ(screen.shown()->creative, "Drive the snow");
  EXPECT_EQ(screen.shown()->format, AdFormat::Rewarded);
  EXPECT_DOUBLE_EQ(screen.shown()->length, AdNetwork::kAdLength);
  // The opening time is on the engine's clock and may be at most 0.05 s, three frames, from the
  // call to show.
  EXPECT_NEAR(screen.shown()->openedAt, askedAt, 0.05);
  sdk().closeFullScreenAd();
  seconds(0.2);
  EXPECT_FALSE(screen.shown());
  EXPECT_TRUE(goneWhenClosed);

  // Taking the ad away by destroying it is a different route from closing it, and must clear the
  // screen as well.
  std::shared_ptr<InterstitialAd> destroyed = load<InterstitialAd>();
  ASSERT_TRUE(destroyed);
  destroyed->show();
  seconds(0.2);
  ASSERT_TRUE(screen.shown());
  destroyed->destroy();
  seconds(0.2);
  EXPECT_FALSE(screen.shown()) << "a destroyed ad leaves the screen";
}

TEST_F(AdsSdkTest, TheBannersOnTheScreenAreListedWithWhatTheyShow) {
  sdk().setHouseAds({"City mode", "Snow mode", "Parking mode"});
  initialise();
  auto top = BannerView::create(kUnit, AdSize::banner(), AdPosition::Top);
  auto rect = BannerView::create(kUnit, AdSize::mediumRectangle(), AdPosition::BottomLeft);
  top->loadAd(AdRequest{});
  rect->loadAd(AdRequest{});
  using Views = std::vector<std::shared_ptr<BannerView>>;
  auto shown = [this] {
    // Starts with a null entry so that a list which is added to, instead of replaced, would fail
    // the comparisons.
    Views views{nullptr};  // what the list held before is not kept
    sdk().bannersOnScreen(views);
    return views;
  };
  EXPECT_TRUE(shown().empty()) << "none has loaded";
  seconds(1);
  EXPECT_EQ(shown(), (Views{top, rect}));
  // House ads are handed out in the order of the loads: the first to top, the second to rect, and
  // the third to top when it reloads.
  EXPECT_EQ(top->creative(), "City mode");
  EXPECT_EQ(rect->creative(), "Snow mode");
  top->hide();
  EXPECT_EQ(shown(), Views{rect});
  // Also brings the hidden banner back on the screen, while the destroyed one drops out of the
  // list.
  top->loadAd(AdRequest{});  // a reload keeps its place in the list, with the new creative
  rect->destroy();
  seconds(1);
  EXPECT_EQ(shown(), Views{top});
  EXPECT_EQ(top->creative(), "Parking mode");
}

TEST_F(AdsSdkTest, WithoutFillABannerReportsTheErrorsCodeMessageAndDomain) {
  // Changes the profile on a running SDK, before it is initialised, unlike the profile tests,
  // which set it through the engine's options.
  sdk().setProfile(AdsProfile::NoFill);
  initialise();
  std::shared_ptr<BannerView> view = BannerView::create(kUnit, AdSize::banner(), AdPosition::Top);
  view->events.loadFailed = [this](AdError e) {
    engine.post(
        [this, e] { notes.push_back(std::to_string(e.code) + "_" + e.message + "_" + e.domain); });
  };
  view->loadAd(AdRequest{});
  seconds(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"initialised", "3_No fill._com.farebox.ads"}));
  EXPECT_FALSE(view->onScreen());
}

// A run of loads and shows on the mixed profile, as a list of what happened.
std::vector<std::string> flakyRun(std::uint64_t seed) {
  // Each run gets its own engine, so nothing is carried over from one run to the next but the
  // seed.
  SdkRig run(GameOptions{seed, std::nullopt, true, AdsProfile::Flaky, {}});
  run.initialise();
  for (int i = 0; i < 12; ++i) {
    std::shared_ptr<RewardedAd> ad = run.load<RewardedAd>();
    if (!ad) {
      // A failed load is part of the result too: its code goes into the list, so two runs must
      // agree on the failures as well as on the ads.
      run.notes.push_back("no ad " + std::to_string(run.error->code));
      continue;
    }
    ad->events = run.noted("ad" + std::to_string(i));
    ad->show(run.note<const Reward&>("reward"));
    // Leaves time for the ad to run to its end before the next load, so the lines of different ads
    // do not mix.
    run.seconds(14);
  }
  return run.notes;
}

TEST(FlakyNetwork, OneSeedGivesOneRunAndAnotherSeedAnother) {
  std::vector<std::string> first = flakyRun(5);
  EXPECT_EQ(flakyRun(5), first);
  EXPECT_NE(flakyRun(6), first);
  // Equal runs could share the same wrong thread, so the lines are also searched for the mark that
  // note adds.
  for (const std::string& line : first) {
    EXPECT_EQ(line.find("off the SDK thread"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace fb
