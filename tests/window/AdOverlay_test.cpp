/*
 * Checks how ads are laid over the game window and which pointer events they keep from the game.
 * The fixture runs a real engine with one house ad, and stepping its frames lets loads, posted
 * callbacks and closing take effect. A layout turns the ad service's state, the time and the
 * window size into named pieces; a press and a release are then judged against that layout, so the
 * helpers lay out anew before they look or click. The last two tests need no engine: they feed the
 * placement and countdown functions plain values.
 */
#include "window/AdOverlay.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"

namespace fb {
namespace {

constexpr const char* kUnit = "fbx-pub-0123456789abcdef/0000000001";
// At this size banners keep their nominal size, 320 by 50 for the standard one; the placement
// cases show a window of half the size halving it.
constexpr glm::vec2 kScreen{1280, 720};

glm::vec2 centre(const UiRect& r) {
  return r.min + 0.5f * r.size;
}

class AdOverlayTest : public ::testing::Test {
 protected:
  // The house ad is set before the service starts, and being the only one it makes the creative's
  // text predictable. The half second lets the start finish before a test loads anything.
  AdOverlayTest() {
    engine.service<AdsSdk>().setHouseAds({"Snow mode: ten icy levels"});
    engine.service<AdsSdk>().initialize(nullptr);
    seconds(0.5);
  }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest frame, so 0.1 s is 6 frames even if the product falls just
    // short of 6.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine.frame(1.0 / 60.0);
  }
  // Gives null when the present layout has no piece of that name, which is how the tests see that
  // an ad is gone.
  const AdOverlay::Piece* piece(const std::string& name) {
    overlay.layout(engine.service<AdsSdk>(), engine.clock().time(), kScreen);
    for (const AdOverlay::Piece& p : overlay.pieces()) {
      if (p.name == name) return &p;
    }
    return nullptr;
  }
  // The loaded ad arrives through work posted to the engine, so a second of frames passes before
  // it is looked at. The result is null if the load failed. It returns 0.1 s after showing, which
  // the countdown checks build on.
  std::shared_ptr<InterstitialAd> shown() {
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::load(kUnit, AdRequest{},
                         [this, &ad](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) {
                           engine.post([&ad, a] { ad = a; });
                         });
    seconds(1);
    if (ad) ad->show();
    seconds(0.1);
    return ad;
  }
  // Press and release at one point, with what the overlay took of each kept apart, since the game
  // must hear neither half of a click on an ad.
  void click(glm::vec2 at) {
    overlay.layout(engine.service<AdsSdk>(), engine.clock().time(), kScreen);
    pressTaken = overlay.press(at);
    releaseTaken = overlay.release(engine.service<AdsSdk>(), at);
  }

  GameEngine engine;
  AdOverlay overlay;
  bool pressTaken = false;
  bool releaseTaken = false;
};

TEST_F(AdOverlayTest, AFullScreenAdShowsItsCreativeCountsDownAndTakesEveryPress) {
  EXPECT_EQ(piece("AdScreen"), nullptr);
  click(centre(AdOverlay::closeButton(kScreen)));
  EXPECT_FALSE(pressTaken) << "with no ad, the game hears the pointer";
  std::shared_ptr<InterstitialAd> ad = shown();
  ASSERT_TRUE(ad);
  ASSERT_NE(piece("AdScreen"), nullptr);
  EXPECT_EQ(piece("AdScreen")->rect.size, kScreen) << "it covers the window";
  EXPECT_EQ(piece("AdCreative")->text, "Snow mode: ten icy levels");
  // 0.1 s in, 4.9 s are left and round up to 5; two seconds later 2.9 s round up to 3.
  EXPECT_EQ(piece("AdCountdown")->text, "Ad ends in 5 s");
  seconds(2);
  EXPECT_EQ(piece("AdCountdown")->text, "Ad ends in 3 s");
  EXPECT_TRUE(overlay.covers());

  click({100, 600});
  EXPECT_TRUE(pressTaken && releaseTaken) << "the game beneath hears nothing";
  seconds(0.2);
  EXPECT_NE(piece("AdScreen"), nullptr) << "a click beside the close button closes nothing";

  // A press on the close button let go elsewhere is no click.
  overlay.press(centre(AdOverlay::closeButton(kScreen)));
  overlay.release(engine.service<AdsSdk>(), {640, 360});
  seconds(0.2);
  EXPECT_NE(piece("AdScreen"), nullptr);

  // About 2.5 s of the ad's 5 have gone by, so this closes it by the button and not by running
  // out.
  click(centre(AdOverlay::closeButton(kScreen)));
  seconds(0.2);
  EXPECT_EQ(piece("AdScreen"), nullptr) << "closed as a viewer closes it";
  EXPECT_FALSE(overlay.covers());
}

TEST_F(AdOverlayTest, ABannerSitsAtItsPlaceWithItsCreativeAndAClickTapsIt) {
  auto view = BannerView::create(kUnit, AdSize::banner(), AdPosition::Bottom);
  bool opened = false;
  // The event only posts the flag, so frames have to run after the click before it can be seen.
  view->events.fullScreenContentOpened = [&] { engine.post([&] { opened = true; }); };
  view->loadAd(AdRequest{});
  seconds(1);
  const AdOverlay::Piece* banner = piece("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->text, "Snow mode: ten icy levels");
  // Centred on the bottom edge: (1280 - 320) / 2 = 480 and 720 - 50 = 670.
  EXPECT_EQ(banner->rect.min, glm::vec2(480, 670));
  click({10, 10});
  EXPECT_FALSE(pressTaken) << "beside the banner the game hears the pointer";
  click(centre(banner->rect));
  EXPECT_TRUE(pressTaken && releaseTaken);
  seconds(0.2);
  EXPECT_TRUE(opened) << "the click was a tap on the banner";
  view->hide();
  EXPECT_EQ(piece("AdBanner"), nullptr);
}

// One placement: the ad's size, place and window, then the corner and size its rectangle must
// have.
struct Placed {
  AdSize size;
  AdPosition position;
  glm::vec2 screen;
  glm::vec2 min;
  glm::vec2 extent;
};

TEST(AdOverlayPlaces, BannersGoToTheirEdgeOrCornerScaledWithTheWindow) {
  // In the 640 by 360 window the banner shrinks to 160 by 25, at x (640 - 160) / 2 = 240 and y 360
  // - 25 = 335. For the last case 1280 - 2000 would put the left edge at -720, so it is held at 0.
  const Placed cases[] = {
      {AdSize::banner(), AdPosition::Top, {1280, 720}, {480, 0}, {320, 50}},
      {AdSize::banner(), AdPosition::Bottom, {640, 360}, {240, 335}, {160, 25}},
      {AdSize::mediumRectangle(), AdPosition::BottomLeft, {1280, 720}, {0, 470}, {300, 250}},
      {AdSize::mediumRectangle(), AdPosition::TopRight, {1280, 720}, {980, 0}, {300, 250}},
      {AdSize::banner(), AdPosition::Center, {1280, 720}, {480, 335}, {320, 50}},
      // Wider than the window: it keeps its size from the left edge.
      {AdSize{2000, 50}, AdPosition::BottomRight, {1280, 720}, {0, 670}, {2000, 50}},
  };
  for (const Placed& c : cases) {
    UiRect r = AdOverlay::bannerRect(c.size, c.position, c.screen);
    EXPECT_EQ(r.min, c.min) << static_cast<int>(c.position);
    EXPECT_EQ(r.size, c.extent) << static_cast<int>(c.position);
  }
}

TEST(AdOverlayCountdown, WholeSecondsLeftRoundedUpThenTheEnd) {
  struct Case {
    AdFormat format;
    double now;
    const char* text;
  };
  // Each ad starts at 10 s and lasts 5 s. At 10.2 the 4.8 s left round up to 5, at 12.5 the 2.5 s
  // round up to 3, and from 15 on the closing text stays, however late it gets.
  const Case cases[] = {
      {AdFormat::Interstitial, 10.0, "Ad ends in 5 s"},
      {AdFormat::Interstitial, 10.2, "Ad ends in 5 s"},
      {AdFormat::Interstitial, 14.0, "Ad ends in 1 s"},
      {AdFormat::Interstitial, 15.0, "Ad over"},
      {AdFormat::Interstitial, 19.0, "Ad over"},
      {AdFormat::Rewarded, 12.5, "Reward in 3 s"},
      {AdFormat::RewardedInterstitial, 15.0, "Reward earned"},
  };
  for (const Case& c : cases) {
    AdScreen::Shown shown{c.format, "creative", 10.0, 5.0};
    EXPECT_EQ(AdOverlay::countdown(shown, c.now), c.text) << c.now;
  }
}

}  // namespace
}  // namespace fb
