// The banner components on the panels of a level: what enabling and disabling a panel asks of
// the ad service.

#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "play/GameManager.h"
#include "support/MiniLevel.h"

namespace fb {
namespace {

class ScreenBanners : public test::MiniLevel {
 protected:
  // Waits at most 300 frames, then checks again so that a level that never gets ready fails here.
  // The standard banner is hidden last, so a banner seen later was shown by what the test did.
  void SetUp() override {
    start({1, 0});
    for (int i = 0; i < 300 && !ready(); ++i) frames(1);
    ASSERT_TRUE(ready());
    ads().HideBanner();
  }
  AdManager& ads() { return *AdManager::Instance(); }
  // The instance is tested first because ads() dereferences it. The interstitial must be ready as
  // well, or a panel asking for one could not put it on the screen.
  bool ready() {
    return AdManager::Instance() && ads().IsRectBannerLoaded() && ads().IsBannerLoaded() &&
           std::string(ads().slotState(AdManager::Slot::InterstitialCustom)) == "ready";
  }
  void show(const std::string& panel, bool shown) { object(panel).setActive(shown); }
};

class LevelEndPanel : public ScreenBanners,
                      public ::testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(LevelEndPanel, ShowsBothBannersAndAnInterstitialUnlessThePlayerIsLeaving) {
  auto [panel, leaving] = GetParam();
  // Set before the panel is enabled, because enabling it is what decides on the interstitial.
  gm().isbool = leaving;
  show(panel, true);
  EXPECT_TRUE(ads().IsBannerShowing());
  EXPECT_TRUE(ads().IsRectBannerShowing());
  EXPECT_EQ(ads().showingFullScreen(), !leaving);
  show(panel, false);
  EXPECT_TRUE(ads().IsBannerShowing()) << "the standard banner is shown again";
  EXPECT_FALSE(ads().IsRectBannerShowing()) << "the rectangle banner goes with the panel";
}

INSTANTIATE_TEST_SUITE_P(Panels, LevelEndPanel,
                         ::testing::Combine(::testing::Values(std::string("LevelCompletePanel"),
                                                              std::string("LevelFailedPanel")),
                                            ::testing::Bool()),
                         [](const auto& test) {
                           // Gives each of the four combinations its own name, such as
                           // LevelFailedPanel and LevelFailedPanelWhileLeaving.
                           return std::get<0>(test.param) +
                                  (std::get<1>(test.param) ? "WhileLeaving" : "");
                         });

TEST_F(ScreenBanners, ThePausePanelCarriesTheRectangleBannerButNoInterstitial) {
  gm().Pause();
  EXPECT_TRUE(ads().IsBannerShowing());
  EXPECT_TRUE(ads().IsRectBannerShowing());
  EXPECT_FALSE(ads().showingFullScreen());
  gm().Resume();
  EXPECT_TRUE(ads().IsBannerShowing());
  EXPECT_FALSE(ads().IsRectBannerShowing());
}

TEST_F(ScreenBanners, TheInLevelCountdownNowShowsAnInterstitial) {
  gm().isAdTimerStart = true;
  // At 60 frames a second this allows 11 s, and the loop ends early once an ad is up.
  for (int i = 0; i < 60 * 11 && !ads().showingFullScreen(); ++i) frames(1);
  EXPECT_TRUE(ads().showingFullScreen());
  EXPECT_FALSE(object("AdLoadingPanel").activeSelf()) << "the announcement is done";
}

}  // namespace
}  // namespace fb
