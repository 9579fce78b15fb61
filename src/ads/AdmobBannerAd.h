#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdsResult.h"
#include "engine/Ref.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/AdValue.h"
#include "sdk/ads/BannerView.h"

namespace fb {

/// One banner slot of the ad service: up to three unit ids (Hf, Mf, plain), loaded from the best
/// one still available and falling back to the next when a load fails; a show asked for before
/// the banner has loaded is remembered and honoured when it loads, across fallbacks too.
///
/// A plain object owned by the ad service. It is trackable because the SDK's answers reach it
/// through the main loop a frame later, by a Ref.
class AdmobBannerAd : public Trackable {
 public:
  using PaidCallback = std::function<void(AdValue)>;
  using BannerCallback = std::function<void(AdsResult)>;

  AdmobBannerAd(AdSize size, std::string bannerId = "", std::string bannerIdHf = "",
                std::string bannerIdMf = "", bool showAdmobHfFirst = true,
                bool alreadyInitialised = false, bool enabled = true, int countryGroup = 0,
                AdPosition position = AdPosition::Top, PaidCallback paidCallback = {});

  AdPosition BannerPosition;
  AdSize adSize;
  PaidCallback mGetPaidCallback;
  std::string mBannerId;
  /// Emptied once it has failed.
  std::string mBannerIdHf;
  /// Emptied once it has failed.
  std::string mBannerIdMf;
  bool mShowAdmobHfFirst;
  /// 1: the Hf id is used even when not Hf-first; 2: the same for the Mf id.
  int countryGroupId;
  bool isInitialized;
  bool IsBannerEnabled;
  std::shared_ptr<BannerView> mBannerAd;
  bool mIsBannerLoaded = false;
  bool mIsBannerShowing = false;
  /// A show was asked for before the view had loaded.
  bool isBannerNeedToShow = false;
  /// The last show request's callback: called once, then emptied.
  BannerCallback mBannerCallback;

  void Initialize();
  void InstanceBanner(const std::string& id);
  void InitializeBanner();
  void LoadBanner();
  AdRequest BuildRequest() const { return AdRequest{}; }
  void ShowBanner(BannerCallback callback = {});
  void HideBanner();
  void SetPosition(AdPosition position);
  bool IsBannerLoaded() const { return mBannerAd && IsBannerEnabled && mIsBannerLoaded; }
  bool IsBannerShowing() const { return mBannerAd && IsBannerEnabled && mIsBannerShowing; }

 private:
  bool hfTest() const;
  bool mfTest() const;
  void attachHandlers(BannerView& view);
  void loaded();
  void loadFailed(const AdError& error);
  void report(AdsResult result);
  bool isCurrent(const std::weak_ptr<BannerView>& view) const;
};

}  // namespace fb
