#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdmobBannerAd.h"
#include "ads/AdsResult.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FormError.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"

namespace fb {

/// The game's one ad service, kept alive across scene loads: asks for consent, starts the ads
/// SDK, keeps ten full-screen slots loaded (four interstitial: Custom, Hf, Mf, Lf; three rewarded
/// and three rewarded interstitial: Hf, Mf, Lf) and picks the first ready one at show time. It
/// owns the two banner slots and raises `rewardEarned` when a rewarded ad closes.
///
/// The SDK answers on its own thread; every answer and ad event reaches this service through the
/// main loop (`handOver`) before it acts, so all its state is the main thread's.
class AdManager : public Behaviour<AdManager> {
 public:
  /// The full-screen slots, in the order `dump ads` lists them.
  enum class Slot {
    InterstitialCustom,
    InterstitialHf,
    InterstitialMf,
    InterstitialLf,
    RewardedHf,
    RewardedInterstitialHf,
    RewardedMf,
    RewardedInterstitialMf,
    RewardedLf,
    RewardedInterstitialLf,
  };
  static constexpr int kSlots = 10;
  using BannerCallback = AdmobBannerAd::BannerCallback;
  /// An ad unit id setting: its name in the settings and the field it fills.
  struct UnitIdSetting {
    const char* name;
    std::string AdManager::*field;
  };
  static const std::vector<UnitIdSetting>& unitIdSettings();

  static ClassInfo describe();
  /// The published service, or one found in the loaded scenes (then kept alive); none: nullptr.
  static AdManager* Instance();

  std::string bannerId, bannerMfId, bannerHfId;
  std::string rectBannerLfId, rectBannerMfId, rectBannerHfId;
  std::string interstitialIdLf, interstitialIdMf, interstitialIdHf, interstitialCustomId;
  std::string rewardedLfId, rewardedMfId, rewardedHfId;
  std::string interstitialRewardLfId, interstitialRewardMfId, interstitialRewardHfId;
  bool showDebugs = false;
  bool GamePlay = false;
  /// Set: `rewardEarned` is raised on the service's next frame.
  bool Complete = false;
  /// Raised when a rewarded ad closes (or `Complete` was set): whoever pays the offers it was
  /// shown for hears it (the ad service knows no offer).
  Event<> rewardEarned;
  /// Raised when a rewarded ad never opened: the offers waiting on it are dropped, unpaid.
  Event<> rewardDropped;
  std::string rewardType = "";

  void ShowInterstitialAd();
  void ShowRewarded();
  /// An offer's rewarded video: `pending`, the offer's pending-reward flag, is raised only when
  /// an ad goes on the screen for it, so the ad pays what it was shown for and nothing else.
  void showRewardedFor(bool& pending);
  void OncompleteRewarded();

  void RequestInterstitialCustom();
  void RequestInterstitialHf();
  void RequestInterstitialMf();
  void RequestInterstitialLf();
  void RequestRewardedHf();
  void RequestRewardedMf();
  void RequestRewardedLf();
  void RequestInterstitialRewardedHf();
  void RequestInterstitialRewardedMf();
  void RequestInterstitialRewardedLf();

  void RegisterEventHandlersCustom(InterstitialAd& ad);
  void RegisterEventHandlers(InterstitialAd& ad);
  void RegisterEventHandlersMf(InterstitialAd& ad);
  void RegisterEventHandlersLf(InterstitialAd& ad);
  void RegisterEventHandlersHf(RewardedAd& ad);
  void RegisterEventHandlersMf(RewardedAd& ad);
  void RegisterEventHandlersLf(RewardedAd& ad);
  void RegisterEventHandlersHf(RewardedInterstitialAd& ad);
  void RegisterEventHandlersMf(RewardedInterstitialAd& ad);
  void RegisterEventHandlersLf(RewardedInterstitialAd& ad);

  AdRequest CreateAdRequest() const { return AdRequest{}; }
  void Initialization();
  void OnConsentInfoUpdated(const std::optional<FormError>& error);

  void InitializeBanner();
  void InitializeRectBanner(AdPosition position = AdPosition::Center);
  void ShowBanner(BannerCallback callback = {});
  void ShowBannerBottom(BannerCallback callback = {});
  void ShowRectBanner(BannerCallback callback = {});
  void HideBanner();
  void HideRectBanner();
  bool IsBannerLoaded() const;
  bool IsBannerShowing() const;
  bool IsRectBannerLoaded() const;
  bool IsRectBannerShowing() const;

  /// "empty", "loading", "ready", "capped" (loaded, held back by the network's frequency cap) or
  /// "showing".
  const char* slotState(Slot slot) const;
  /// Whether one of the service's full-screen ads is on the screen.
  bool showingFullScreen() const;
  /// Whether ShowRewarded would show a rewarded ad now.
  bool rewardedReady() const;
  static const char* slotName(Slot slot);
  const AdmobBannerAd* smartBanner() const { return m_SmartBannerAd.get(); }
  const AdmobBannerAd* rectBanner() const { return m_RectBannerAd.get(); }

  void onCreate() override;
  void onFirstFrame() override;
  /// Serves the `Complete` latch.
  void onFrame() override;

 private:
  template <class Ad>
  struct SlotOf {
    Slot slot;
    std::shared_ptr<Ad> AdManager::*ad;
    std::string AdManager::*unitId;
    void (AdManager::*registration)(Ad&);
  };
  struct SlotRow;
  struct SlotStatus {
    int loading = 0;  // requests not yet answered
    bool showing = false;
    int failedLoads = 0;            // in a row, since the slot last filled
    std::optional<double> retryAt;  // on the service's clock (`clock_`)
  };
  /// Seconds before the first retry of a failed load, doubled at each failure up to the longest.
  static constexpr double kFirstRetry = 5.0;
  static constexpr double kLongestRetry = 60.0;
  static const SlotRow& row(Slot slot);
  static bool doNotShowAds();

  void startSdk();
  template <class Ad>
  void load(const SlotOf<Ad>& slot,
            void (AdManager::*answered)(const SlotOf<Ad>&, std::shared_ptr<Ad>,
                                        std::optional<AdError>));
  void requestInterstitial(const SlotOf<InterstitialAd>& slot);
  template <class Ad>
  void requestRewarded(const SlotOf<Ad>& slot, const char* loadingLine);
  void interstitialLoaded(const SlotOf<InterstitialAd>& slot, std::shared_ptr<InterstitialAd> ad,
                          std::optional<AdError> error);
  template <class Ad>
  void rewardedLoaded(const SlotOf<Ad>& slot, std::shared_ptr<Ad> ad, std::optional<AdError> error);
  template <class Ad>
  void hold(const SlotOf<Ad>& slot, std::shared_ptr<Ad> ad);
  template <class Ad>
  void drop(const SlotOf<Ad>& slot);
  void retryLater(Slot slot, const std::optional<AdError>& error);
  void retryDueLoads();
  void attach(FullScreenAd& ad, Slot slot);
  void contentClosed(Slot slot, const std::weak_ptr<FullScreenAd>& ad);
  void contentFailed(Slot slot, const std::weak_ptr<FullScreenAd>& ad, const AdError& error);
  bool holds(Slot slot, const std::weak_ptr<FullScreenAd>& ad) const;
  template <class Ad, class Show>
  bool showIfReady(Slot slot, const std::shared_ptr<Ad>& ad, Show show);
  template <class Ad>
  bool showRewardedIfReady(Slot slot, const std::shared_ptr<Ad>& ad);
  bool showInterstitialIfReady(Slot slot, const std::shared_ptr<InterstitialAd>& ad);
  bool showFirstRewarded();
  SlotStatus& status(Slot slot) { return status_[static_cast<std::size_t>(slot)]; }
  std::unique_ptr<AdmobBannerAd> bannerSlot(AdSize size, const std::string& plainId,
                                            const std::string& hfId, const std::string& mfId,
                                            AdPosition position) const;
  static void showSlot(AdmobBannerAd* slot, std::optional<AdPosition> moveTo,
                       BannerCallback callback);
  static void hideSlot(AdmobBannerAd* slot);

  std::shared_ptr<InterstitialAd> interstitialCustom;
  std::shared_ptr<InterstitialAd> interstitialHf;
  std::shared_ptr<InterstitialAd> interstitialMf;
  std::shared_ptr<InterstitialAd> interstitialLf;
  std::shared_ptr<RewardedAd> rewardedHf;
  std::shared_ptr<RewardedAd> rewardedMf;
  std::shared_ptr<RewardedAd> rewardedLf;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialHf;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialMf;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialLf;
  std::unique_ptr<AdmobBannerAd> m_SmartBannerAd;
  std::unique_ptr<AdmobBannerAd> m_RectBannerAd;
  std::array<SlotStatus, kSlots> status_{};
  /// Real seconds the service has run, whatever the game's time scale: the retries' clock.
  double clock_ = 0.0;
};

}  // namespace fb
