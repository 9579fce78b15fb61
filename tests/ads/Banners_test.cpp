// The two banner slots through the service and the simulated SDK: the Hf, Mf, plain fallback
// with its log lines, a show asked for before the banner has loaded, positions and callbacks.

#include <gtest/gtest.h>

#include "ads/AdServiceRig.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {
namespace {

using test::Lines;

// The three ids differ only in their last digit, so the unit id of a loaded view tells which step
// of the fallback won.
constexpr const char* kHf = "fbx-pub-0123456789abcdef/1000000001";
constexpr const char* kMf = "fbx-pub-0123456789abcdef/1000000002";
constexpr const char* kPlain = "fbx-pub-0123456789abcdef/1000000003";

// Builds the whole expected log line, because the tests compare complete strings. Only the id
// varies: invalid("bad") quotes 'bad' between the fixed parts.
std::string invalid(const std::string& id) {
  return "aaaMobBanner failed to load_1_Invalid request: the ad unit id '" + id +
         "' is not of the form fbx-pub-XXXXXXXXXXXXXXXX/NNNNNNNNNN._com.farebox.ads";
}
const std::string kNoFill = "aaaMobBanner failed to load_3_No fill._com.farebox.ads";

class Banners : public test::AdServiceRig {
 protected:
  /// Starts the service with these standard banner ids and no rectangle banner ids.
  void start(const std::string& hf, const std::string& mf, const std::string& plain) {
    build();
    // The ids can still be replaced here: the slots are not made by build(), nor within the first
    // frame after it, as the callback test below shows. A test must run frames after start()
    // before it looks at a slot.
    AdManager& service = ads();
    service.bannerHfId = hf;
    service.bannerMfId = mf;
    service.bannerId = plain;
    service.rectBannerHfId = service.rectBannerMfId = service.rectBannerLfId = "";
  }
  // Dereferences the slot unchecked, so it may be called only once the slot has been made. The
  // fallback test asserts that the pointer is not null before its first use.
  const AdmobBannerAd& standard() { return *ads().smartBanner(); }
  // Keeps the banner lines in the order they were logged and drops the rest. Under NoFill other ad
  // slots may log failures too, and these must not disturb the comparison of the whole list.
  Lines bannerErrors() {
    Lines found;
    for (const std::string& line : errors()) {
      if (line.rfind("aaaMobBanner", 0) == 0) found.push_back(line);
    }
    return found;
  }
  // The slot keeps ownership. The result is null while the slot has no view, and a pointer held
  // across InitializeBanner() no longer stands for the current view.
  const BannerView* view() { return standard().mBannerAd.get(); }
};

// One line of the fallback table: the ids and profile put in, then the complete ordered error list
// and the id expected to win.
struct Fallback {
  const char* name;
  AdsProfile profile;
  std::string hf, mf, plain;
  Lines errors;
  const char* loads;  // the id the banner loads from, or nullptr
};

// GoogleTest finds this overload through the namespace of Fallback, so it has to stay in that
// namespace to be used in failure messages.
void PrintTo(const Fallback& f, std::ostream* os) {
  *os << f.name << ": " << toString(f.profile) << ", ids "
      << ::testing::PrintToString(std::vector{f.hf, f.mf, f.plain}) << ", errors "
      << ::testing::PrintToString(f.errors) << ", loads " << ::testing::PrintToString(f.loads);
}

class BannerFallback : public Banners, public ::testing::WithParamInterface<Fallback> {};

TEST_P(BannerFallback, TriesTheNextIdAfterAFailedLoadAndKeepsTheShowAskedForMeanwhile) {
  const Fallback& f = GetParam();
  start(f.hf, f.mf, f.plain);
  // The profile is set before any time is run, so every load of the slot meets it.
  engine.service<AdsSdk>().setProfile(f.profile);
  seconds(10);
  EXPECT_EQ(bannerErrors(), f.errors);
  ASSERT_NE(ads().smartBanner(), nullptr);
  // These cases end here because the view may be null, as it is when all three ids are empty. The
  // further 30 s prove that the error list has stopped growing.
  if (!f.loads) {
    EXPECT_FALSE(standard().mIsBannerLoaded);
    EXPECT_TRUE(standard().isBannerNeedToShow) << "the show of Initialization still waits";
    seconds(30);
    EXPECT_EQ(bannerErrors(), f.errors) << "no further attempt";
    return;
  }
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->unitId(), f.loads);
  EXPECT_TRUE(standard().mIsBannerLoaded);
  EXPECT_TRUE(view()->onScreen()) << "the show of Initialization, honoured when it loaded";
  EXPECT_TRUE(standard().mIsBannerShowing);
  EXPECT_FALSE(standard().isBannerNeedToShow);
}

// A failed Hf or Mf load adds two lines, its load error and its "fail" line, while a failed plain
// load adds one. EveryIdFails thus expects 2 + 2 + 1 = 5 lines. An empty id adds none, since
// nothing is loaded for it.
INSTANTIATE_TEST_SUITE_P(
    Ids, BannerFallback,
    ::testing::Values(
        Fallback{"HfLoads", AdsProfile::Fill, kHf, kMf, kPlain, {}, kHf},
        Fallback{"HfFailsMfLoads",
                 AdsProfile::Fill,
                 "bad",
                 kMf,
                 kPlain,
                 {invalid("bad"), "aaaMobBanner Hf fail"},
                 kMf},
        Fallback{"HfAndMfFailThePlainIdLoads",
                 AdsProfile::Fill,
                 "bad",
                 "worse",
                 kPlain,
                 {invalid("bad"), "aaaMobBanner Hf fail", invalid("worse"), "aaaMobBanner Mf fail"},
                 kPlain},
        Fallback{"EveryIdFailsAndTheSlotGivesUp",
                 AdsProfile::NoFill,
                 kHf,
                 kMf,
                 kPlain,
                 {kNoFill, "aaaMobBanner Hf fail", kNoFill, "aaaMobBanner Mf fail", kNoFill},
                 nullptr},
        Fallback{"AnEmptyHfIdIsSkippedWithoutALoad", AdsProfile::Fill, "", kMf, kPlain, {}, kMf},
        Fallback{"WithoutIdsNoViewIsMade", AdsProfile::Fill, "", "", "", {}, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Banners, WithoutIdsTheSlotHasNoViewAndAShowOnlyWaits) {
  start("", "", "");
  seconds(3);
  EXPECT_EQ(view(), nullptr);
  EXPECT_FALSE(ads().IsBannerLoaded());
  EXPECT_FALSE(ads().IsBannerShowing());
}

TEST_F(Banners, TheRectangleBannerLoadsHiddenAndShowsOnlyWhenAskedFor) {
  build();
  ASSERT_TRUE(runUntil([this] { return ads().IsRectBannerLoaded(); }, 3.0));
  // Showing and hiding act on this same view, so one reference serves for the whole test.
  const BannerView& rect = *ads().rectBanner()->mBannerAd;
  EXPECT_EQ(rect.position(), AdPosition::BottomLeft);
  EXPECT_EQ(rect.size(), AdSize::mediumRectangle());
  EXPECT_FALSE(rect.onScreen());
  ads().ShowRectBanner();
  EXPECT_TRUE(rect.onScreen());
  EXPECT_TRUE(ads().IsRectBannerShowing());
  ads().HideRectBanner();
  EXPECT_FALSE(rect.onScreen());
  EXPECT_FALSE(ads().IsRectBannerShowing());
}

TEST_F(Banners, TheStandardBannerStartsAtTheBottomAndAShowMovesItToTheTop) {
  build();
  ASSERT_TRUE(runUntil([this] { return ads().IsBannerLoaded(); }, 3.0));
  EXPECT_EQ(view()->position(), AdPosition::Bottom);
  ads().ShowBanner();
  EXPECT_EQ(view()->position(), AdPosition::Top);
  ads().ShowBannerBottom();
  EXPECT_EQ(view()->position(), AdPosition::Bottom);
  ads().HideBanner();
  EXPECT_FALSE(view()->onScreen());
  EXPECT_FALSE(ads().IsBannerShowing());
}

TEST_F(Banners, ACallbackHearsOfTheBannerOnceOrOfNoSlotAtAll) {
  build();
  std::vector<AdsResult> heard;
  auto hear = [&heard](AdsResult r) { heard.push_back(r); };
  frames(1);
  ads().ShowBanner(hear);
  ads().ShowRectBanner(hear);
  EXPECT_EQ(heard, (std::vector<AdsResult>{AdsResult::Skipped, AdsResult::Skipped}))
      << "no slot made yet";
  // Forgets the two Skipped results, so the lists below count only what the loaded banner reports.
  heard.clear();
  ASSERT_TRUE(runUntil([this] { return ads().IsBannerLoaded(); }, 3.0));
  ads().ShowBanner(hear);
  engine.service<AdsSdk>().tapBanner(*ads().smartBanner()->mBannerAd);
  seconds(1);
  EXPECT_EQ(heard, std::vector<AdsResult>{AdsResult::Finished}) << "its content opened";
  // This show comes while the tapped content is still open. Two entries after the close mean that
  // the first callback was used up by the opening and is not called again.
  ads().ShowBanner(hear);
  seconds(10);
  EXPECT_EQ(heard, (std::vector<AdsResult>{AdsResult::Finished, AdsResult::Skipped}))
      << "the next show's callback hears the content close";
}

TEST_F(Banners, ASlotMadeAgainLoadsItsNewViewBeforeItCountsAsLoaded) {
  build();
  ASSERT_TRUE(runUntil([this] { return ads().IsBannerLoaded(); }, 3.0));
  const BannerView* first = view();
  ads().InitializeBanner();
  EXPECT_NE(view(), first);
  // Read before any further frame runs: the old view's load must not carry over to the new one.
  EXPECT_FALSE(ads().IsBannerLoaded());
  EXPECT_TRUE(runUntil([this] { return ads().IsBannerLoaded(); }, 2.0));
}

}  // namespace
}  // namespace fb
