// The ad service. Sections, in order:
//   Service      — publishing, the start-up chain through consent, `Initialization`
//   Full screen  — requesting the ten slots, their event handlers, the show waterfalls
//   Banners      — the two banner slots
#include "ads/AdManager.h"

#include <algorithm>

#include "ads/AdSlotTexts.h"
#include "ads/HandOver.h"
#include "engine/Published.h"
#include "progress/DataController.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {

// --- Service ---------------------------------------------------------------------------------

namespace {
Log& log() {
  return Engine::current().log();
}
}  // namespace

ClassInfo AdManager::describe() {
  return ClassInfo("AdManager")
      .op("Initialization", &AdManager::Initialization)
      .op("ShowInterstitialAd", &AdManager::ShowInterstitialAd)
      .op("ShowRewarded", &AdManager::ShowRewarded)
      .op("OncompleteRewarded", &AdManager::OncompleteRewarded)
      .op("RequestInterstitialCustom", &AdManager::RequestInterstitialCustom)
      .op("RequestInterstitialHf", &AdManager::RequestInterstitialHf)
      .op("RequestInterstitialMf", &AdManager::RequestInterstitialMf)
      .op("RequestInterstitialLf", &AdManager::RequestInterstitialLf)
      .op("RequestRewardedHf", &AdManager::RequestRewardedHf)
      .op("RequestRewardedMf", &AdManager::RequestRewardedMf)
      .op("RequestRewardedLf", &AdManager::RequestRewardedLf)
      .op("RequestInterstitialRewardedHf", &AdManager::RequestInterstitialRewardedHf)
      .op("RequestInterstitialRewardedMf", &AdManager::RequestInterstitialRewardedMf)
      .op("RequestInterstitialRewardedLf", &AdManager::RequestInterstitialRewardedLf)
      .op("InitializeBanner", &AdManager::InitializeBanner)
      .op("HideBanner", &AdManager::HideBanner)
      .op("HideRectBanner", &AdManager::HideRectBanner);
}

// Pairs each unit id's name with a pointer to its member, so an id can be reached by name on a
// service without a branch for each. The table holds no instance and is built once, on the first
// call. A new id needs a row here to be found by name.
const std::vector<AdManager::UnitIdSetting>& AdManager::unitIdSettings() {
  static const std::vector<UnitIdSetting> settings{
      {"bannerId", &AdManager::bannerId},
      {"bannerMfId", &AdManager::bannerMfId},
      {"bannerHfId", &AdManager::bannerHfId},
      {"rectBannerLfId", &AdManager::rectBannerLfId},
      {"rectBannerMfId", &AdManager::rectBannerMfId},
      {"rectBannerHfId", &AdManager::rectBannerHfId},
      {"interstitialIdLf", &AdManager::interstitialIdLf},
      {"interstitialIdMf", &AdManager::interstitialIdMf},
      {"interstitialIdHf", &AdManager::interstitialIdHf},
      {"interstitialCustomId", &AdManager::interstitialCustomId},
      {"rewardedLfId", &AdManager::rewardedLfId},
      {"rewardedMfId", &AdManager::rewardedMfId},
      {"rewardedHfId", &AdManager::rewardedHfId},
      {"interstitialRewardLfId", &AdManager::interstitialRewardLfId},
      {"interstitialRewardMfId", &AdManager::interstitialRewardMfId},
      {"interstitialRewardHfId", &AdManager::interstitialRewardHfId},
  };
  return settings;
}

// Gives the published service, or else whatever lookUp() finds, which is then kept alive as
// onCreate() would do. It may return null, so callers test the result before use.
AdManager* AdManager::Instance() {
  Published<AdManager>& service = published<AdManager>();
  if (AdManager* published = service.get()) return published;
  AdManager* found = service.lookUp();
  if (found) found->gameObject().keepAlive();
  return found;
}

// The key only has to be there: whatever its value, the player bought no ads.
bool AdManager::doNotShowAds() {
  return DataController::doNotShowAds();
}

// The first service published wins. A later one has its own game object destroyed and returns
// before publish(), so the pointer others get stays on the first.
void AdManager::onCreate() {
  Published<AdManager>& service = published<AdManager>();
  if (AdManager* first = service.get(); first && first != this) {
    gameObject().world().destroy(gameObject());
    return;
  }
  service.publish(this);
  gameObject().keepAlive();
}

// Without a connection at the start, ads stay off for the whole run.
void AdManager::onFirstFrame() {
  if (!Engine::current().device().internetReachable()) return;
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // First link of the start-up chain: consent update, consent form, SDK start, Initialization. An
  // error from either consent step ends it. Each answer gets the service as a parameter from
  // handOver() rather than through a captured this.
  AdsSdk::current().consent().update(
      parameters, handOver<std::optional<FormError>>(
                      *this, [](AdManager& service, const std::optional<FormError>& error) {
                        service.OnConsentInfoUpdated(error);
                      }));
}

void AdManager::OnConsentInfoUpdated(const std::optional<FormError>& error) {
  if (error) return;
  AdsSdk::current().consent().loadAndShowConsentFormIfRequired(handOver<std::optional<FormError>>(
      *this, [](AdManager& service, const std::optional<FormError>& formError) {
        if (!formError) service.startSdk();
      }));
}

void AdManager::startSdk() {
  AdsSdk::current().initialize(
      handOver<InitializationStatus>(*this, [](AdManager& service, const InitializationStatus&) {
        // The status is not looked at: Initialization follows whatever it says, after the delay of
        // 0.3.
        service.invoke("Initialization", 0.3);
      }));
}

// Fills the slots for the first time. Only interstitials and banners depend on the no-ads
// purchase; the rewarded slots are requested either way.
void AdManager::Initialization() {
  if (!doNotShowAds()) {
    RequestInterstitialCustom();
    RequestInterstitialHf();
    RequestInterstitialMf();
    RequestInterstitialLf();
    InitializeBanner();
    InitializeRectBanner(AdPosition::BottomLeft);
    // Shown where it was made, at the bottom; the show waits for the banner to load.
    if (m_SmartBannerAd) m_SmartBannerAd->ShowBanner();
  }
  RequestInterstitialRewardedHf();
  RequestInterstitialRewardedMf();
  RequestInterstitialRewardedLf();
  RequestRewardedHf();
  RequestRewardedMf();
  RequestRewardedLf();
  if (showDebugs) log().info("<color=green>Calling :- Initialized AD </color>");
}

// The clock moves before the retries are compared with it, so a load due in this frame goes out in
// this frame. Complete is a one-shot flag: when it is set, the reward is paid once here and the
// flag cleared, so the next frame does not pay again.
void AdManager::onFrame() {
  clock_ += Engine::current().clock().unscaledDeltaTime();
  retryDueLoads();
  if (!Complete) return;
  OncompleteRewarded();
  Complete = false;
}

// Listeners are called first and Complete is cleared after them, so a direct call, as from
// contentClosed(), also uses up a flag that onFrame() would otherwise pay a second time.
void AdManager::OncompleteRewarded() {
  rewardEarned.raise();
  Complete = false;
}

// --- Full screen -----------------------------------------------------------------------------

struct AdManager::SlotRow {
  const char* name;
  AdFormat kind;
  void (AdManager::*request)();
  // Hands out the slot's ad as the base type, so slotState(), holds() and retryLater() can treat
  // all formats alike. It is null when the slot is empty, and the returned pointer shares
  // ownership while in use.
  std::shared_ptr<FullScreenAd> (*held)(const AdManager&);
};

const AdManager::SlotRow& AdManager::row(Slot slot) {
  // row() finds a slot by its number, so the rows must stand in the order of Slot. A row out of
  // place would load and log one slot for another without a compile error.
  static const SlotRow rows[kSlots] = {
      {"interstitialCustom", AdFormat::Interstitial, &AdManager::RequestInterstitialCustom,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.interstitialCustom; }},
      {"interstitialHf", AdFormat::Interstitial, &AdManager::RequestInterstitialHf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.interstitialHf; }},
      {"interstitialMf", AdFormat::Interstitial, &AdManager::RequestInterstitialMf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.interstitialMf; }},
      {"interstitialLf", AdFormat::Interstitial, &AdManager::RequestInterstitialLf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.interstitialLf; }},
      {"rewardedHf", AdFormat::Rewarded, &AdManager::RequestRewardedHf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.rewardedHf; }},
      {"rewardedInterstitialHf", AdFormat::RewardedInterstitial,
       &AdManager::RequestInterstitialRewardedHf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> {
         return m.rewardedInterstitialHf;
       }},
      {"rewardedMf", AdFormat::Rewarded, &AdManager::RequestRewardedMf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.rewardedMf; }},
      {"rewardedInterstitialMf", AdFormat::RewardedInterstitial,
       &AdManager::RequestInterstitialRewardedMf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> {
         return m.rewardedInterstitialMf;
       }},
      {"rewardedLf", AdFormat::Rewarded, &AdManager::RequestRewardedLf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> { return m.rewardedLf; }},
      {"rewardedInterstitialLf", AdFormat::RewardedInterstitial,
       &AdManager::RequestInterstitialRewardedLf,
       [](const AdManager& m) -> std::shared_ptr<FullScreenAd> {
         return m.rewardedInterstitialLf;
       }},
  };
  return rows[static_cast<std::size_t>(slot)];
}

const char* AdManager::slotName(Slot slot) {
  return row(slot).name;
}

// The tests run from strongest to weakest: an ad on screen is "showing" whatever else holds, and a
// held ad counts before a request. A held ad that is neither showable nor capped falls through to
// the last line and reads "loading" or "empty".
const char* AdManager::slotState(Slot slot) const {
  const SlotStatus& s = status_[static_cast<std::size_t>(slot)];
  if (s.showing) return "showing";
  std::shared_ptr<FullScreenAd> ad = row(slot).held(*this);
  if (ad && ad->canShowAd()) return "ready";
  if (ad && ad->capped()) return "capped";
  return s.loading > 0 ? "loading" : "empty";
}

// The interstitial requests differ only in their four entries: slot number, member holding the ad,
// unit id and handler registration. All four have to belong together, or one slot's ad ends up in
// another.
void AdManager::RequestInterstitialCustom() {
  requestInterstitial({Slot::InterstitialCustom, &AdManager::interstitialCustom,
                       &AdManager::interstitialCustomId, &AdManager::RegisterEventHandlersCustom});
}
void AdManager::RequestInterstitialHf() {
  requestInterstitial({Slot::InterstitialHf, &AdManager::interstitialHf,
                       &AdManager::interstitialIdHf, &AdManager::RegisterEventHandlers});
}
void AdManager::RequestInterstitialMf() {
  requestInterstitial({Slot::InterstitialMf, &AdManager::interstitialMf,
                       &AdManager::interstitialIdMf, &AdManager::RegisterEventHandlersMf});
}
void AdManager::RequestInterstitialLf() {
  requestInterstitial({Slot::InterstitialLf, &AdManager::interstitialLf,
                       &AdManager::interstitialIdLf, &AdManager::RegisterEventHandlersLf});
}

namespace {
constexpr const char* kLoadingRewarded = "Loading the rewarded ad.";
constexpr const char* kLoadingRewardedInterstitial = "Loading the rewarded interstitial ad.";
}  // namespace

// RegisterEventHandlersHf is overloaded; the ad type given to requestRewarded picks the RewardedAd
// version here and the RewardedInterstitialAd one in RequestInterstitialRewardedHf().
void AdManager::RequestRewardedHf() {
  requestRewarded<RewardedAd>({Slot::RewardedHf, &AdManager::rewardedHf, &AdManager::rewardedHfId,
                               &AdManager::RegisterEventHandlersHf},
                              kLoadingRewarded);
}
void AdManager::RequestRewardedMf() {
  requestRewarded<RewardedAd>({Slot::RewardedMf, &AdManager::rewardedMf, &AdManager::rewardedMfId,
                               &AdManager::RegisterEventHandlersMf},
                              kLoadingRewarded);
}
void AdManager::RequestRewardedLf() {
  requestRewarded<RewardedAd>({Slot::RewardedLf, &AdManager::rewardedLf, &AdManager::rewardedLfId,
                               &AdManager::RegisterEventHandlersLf},
                              kLoadingRewarded);
}
void AdManager::RequestInterstitialRewardedHf() {
  requestRewarded<RewardedInterstitialAd>(
      {Slot::RewardedInterstitialHf, &AdManager::rewardedInterstitialHf,
       &AdManager::interstitialRewardHfId, &AdManager::RegisterEventHandlersHf},
      kLoadingRewardedInterstitial);
}
void AdManager::RequestInterstitialRewardedMf() {
  requestRewarded<RewardedInterstitialAd>(
      {Slot::RewardedInterstitialMf, &AdManager::rewardedInterstitialMf,
       &AdManager::interstitialRewardMfId, &AdManager::RegisterEventHandlersMf},
      kLoadingRewardedInterstitial);
}
void AdManager::RequestInterstitialRewardedLf() {
  requestRewarded<RewardedInterstitialAd>(
      {Slot::RewardedInterstitialLf, &AdManager::rewardedInterstitialLf,
       &AdManager::interstitialRewardLfId, &AdManager::RegisterEventHandlersLf},
      kLoadingRewardedInterstitial);
}

// The purchase is tested at each request and not just at the start, so a retry that falls due
// after it asks for nothing.
void AdManager::requestInterstitial(const SlotOf<InterstitialAd>& slot) {
  if (doNotShowAds()) return;
  load(slot, &AdManager::interstitialLoaded);
}

template <class Ad>
void AdManager::requestRewarded(const SlotOf<Ad>& slot, const char* loadingLine) {
  if (showDebugs) log().info(loadingLine);
  load(slot, &AdManager::rewardedLoaded<Ad>);
}

template <class Ad>
void AdManager::load(const SlotOf<Ad>& slot,
                     void (AdManager::*answered)(const SlotOf<Ad>&, std::shared_ptr<Ad>,
                                                 std::optional<AdError>)) {
  // The old ad goes before the new one is asked for, so the slot stays empty until an answer fills
  // it. A waiting retry is cancelled below, since this request takes its place.
  drop(slot);
  // A count and not a flag, because a slot can be asked again while a request is out: with two
  // out, the first answer brings it to 1 and the other is still known to be coming.
  ++status(slot.slot).loading;
  status(slot.slot).retryAt.reset();
  // The answer copies slot and answered. The SlotOf is a temporary of the Request method and would
  // be gone by the time a later answer arrives.
  Ad::load(this->*slot.unitId, CreateAdRequest(),
           handOver<std::shared_ptr<Ad>, std::optional<AdError>>(
               *this, [slot, answered](AdManager& service, const std::shared_ptr<Ad>& ad,
                                       const std::optional<AdError>& error) {
                 // Counted down before the answer is handled: retryLater() gives up while a
                 // request is out, so this request, still counted, would block its own retry.
                 --service.status(slot.slot).loading;
                 (service.*answered)(slot, ad, error);
               }));
}

void AdManager::interstitialLoaded(const SlotOf<InterstitialAd>& slot,
                                   std::shared_ptr<InterstitialAd> ad,
                                   std::optional<AdError> error) {
  if (!ad || error) {
    log().error(std::string("interstitial ad failed to load an ad with error : ") +
                (error ? error->message : ""));
    retryLater(slot.slot, error);
    return;
  }
  log().info("Interstitial ad loaded with response : " + ad->responseInfo().toString());
  hold(slot, std::move(ad));
}

// A failed rewarded load is not logged.
template <class Ad>
void AdManager::rewardedLoaded(const SlotOf<Ad>& slot, std::shared_ptr<Ad> ad,
                               std::optional<AdError> error) {
  if (ad && !error) return hold(slot, std::move(ad));
  retryLater(slot.slot, error);
}

template <class Ad>
void AdManager::hold(const SlotOf<Ad>& slot, std::shared_ptr<Ad> ad) {
  drop(slot);  // an earlier answer's ad, when the slot was asked twice
  this->*slot.ad = ad;
  SlotStatus& s = status(slot.slot);
  s.failedLoads = 0;
  s.retryAt.reset();
  (this->*slot.registration)(*ad);
}

// A network that fails now and then would otherwise leave the slot empty for the rest of the
// run: as ad integrations do, the load is asked again after a growing wait (5 s, 10 s, 20 s, …,
// at most 60 s). Only when nothing else will fill the slot (no ad held, no request out), and
// not for a request the network refused as invalid (a bad unit id): it would fail again.
void AdManager::retryLater(Slot slot, const std::optional<AdError>& error) {
  SlotStatus& s = status(slot);
  // Leaves failedLoads and retryAt as they are, so nothing more is planned for this slot until it
  // is requested by another route.
  if (error && error->code == AdError::kInvalidRequest) return;
  if (s.loading > 0 || row(slot).held(*this)) return;
  // With the waits named above, failedLoads 0, 1, 2 and 3 give 5, 10, 20 and 40 s. At 4 the loop
  // reaches 80, cut to 60, and the count stops growing, so the loop never runs more than four
  // times.
  double wait = kFirstRetry;
  for (int i = 0; i < s.failedLoads; ++i) wait *= 2.0;
  wait = std::min(wait, kLongestRetry);
  if (wait < kLongestRetry) ++s.failedLoads;
  s.retryAt = clock_ + wait;
}

// On the service's own clock, so a game paused, or played slowed down, still gets its ads back.
void AdManager::retryDueLoads() {
  for (int i = 0; i < kSlots; ++i) {
    SlotStatus& s = status_[static_cast<std::size_t>(i)];
    if (!s.retryAt || clock_ < *s.retryAt) continue;
    // Cleared before the request, because an interstitial request returns early once ads are
    // bought off and would leave the time due in every frame.
    s.retryAt.reset();
    (this->*row(static_cast<Slot>(i)).request)();
  }
}

template <class Ad>
void AdManager::drop(const SlotOf<Ad>& slot) {
  // A reference to the member, so reset() empties the slot itself. destroy() is called first
  // because reset() gives up only this share of the ad. An empty slot passes through and just has
  // showing cleared.
  std::shared_ptr<Ad>& held = this->*slot.ad;
  if (held) held->destroy();
  held.reset();
  status(slot.slot).showing = false;
}

void AdManager::RegisterEventHandlersCustom(InterstitialAd& ad) {
  attach(ad, Slot::InterstitialCustom);
}
void AdManager::RegisterEventHandlers(InterstitialAd& ad) {
  attach(ad, Slot::InterstitialHf);
}
void AdManager::RegisterEventHandlersMf(InterstitialAd& ad) {
  attach(ad, Slot::InterstitialMf);
}
void AdManager::RegisterEventHandlersLf(InterstitialAd& ad) {
  attach(ad, Slot::InterstitialLf);
}
// From here the same names return for other ad types, and the parameter type decides the slot.
// Called on a RewardedAd this is RewardedHf, on a RewardedInterstitialAd it is
// RewardedInterstitialHf.
void AdManager::RegisterEventHandlersHf(RewardedAd& ad) {
  attach(ad, Slot::RewardedHf);
}
void AdManager::RegisterEventHandlersMf(RewardedAd& ad) {
  attach(ad, Slot::RewardedMf);
}
void AdManager::RegisterEventHandlersLf(RewardedAd& ad) {
  attach(ad, Slot::RewardedLf);
}
void AdManager::RegisterEventHandlersHf(RewardedInterstitialAd& ad) {
  attach(ad, Slot::RewardedInterstitialHf);
}
void AdManager::RegisterEventHandlersMf(RewardedInterstitialAd& ad) {
  attach(ad, Slot::RewardedInterstitialMf);
}
void AdManager::RegisterEventHandlersLf(RewardedInterstitialAd& ad) {
  attach(ad, Slot::RewardedInterstitialLf);
}

void AdManager::attach(FullScreenAd& ad, Slot slot) {
  // Held weakly: the handlers live in the ad's own events, and a shared pointer in them would keep
  // the ad alive through itself. It also lets a late event find out that its ad has gone.
  std::weak_ptr<FullScreenAd> which = ad.weak_from_this();
  FullScreenAdEvents& on = ad.events;
  on.paid = handOver<AdValue>(*this, [slot](AdManager&, const AdValue& value) {
    log().info(AdSlotTexts::of(row(slot).kind).paidLine(value));
  });
  on.impressionRecorded = handOver<>(
      *this, [slot](AdManager&) { log().info(AdSlotTexts::of(row(slot).kind).impression); });
  on.clicked =
      handOver<>(*this, [slot](AdManager&) { log().info(AdSlotTexts::of(row(slot).kind).click); });
  on.fullScreenContentOpened =
      handOver<>(*this, [slot](AdManager&) { log().info(AdSlotTexts::of(row(slot).kind).opened); });
  on.fullScreenContentClosed =
      handOver<>(*this, [slot, which](AdManager& service) { service.contentClosed(slot, which); });
  on.fullScreenContentFailed =
      handOver<AdError>(*this, [slot, which](AdManager& service, const AdError& error) {
        service.contentFailed(slot, which, error);
      });
}

// A rewarded slot pays what was asked for before its slot loads again; a closed or failed ad of
// a slot that has already moved on to another ad leaves the slot alone.
void AdManager::contentClosed(Slot slot, const std::weak_ptr<FullScreenAd>& ad) {
  const SlotRow& r = row(slot);
  // Paid even when the slot has moved on, since holds() is asked only for the reload.
  // Interstitials pay nothing.
  if (r.kind != AdFormat::Interstitial) OncompleteRewarded();
  // For a rewarded slot this runs through load(), whose drop() destroys the closed ad and clears
  // showing, so another full-screen ad can be shown.
  if (holds(slot, ad)) (this->*r.request)();
  log().info(AdSlotTexts::of(r.kind).closed);
}

// A rewarded ad that never opened pays nothing: the offer it was shown for is dropped, and the
// player may ask again.
void AdManager::contentFailed(Slot slot, const std::weak_ptr<FullScreenAd>& ad,
                              const AdError& error) {
  const SlotRow& r = row(slot);
  if (r.kind != AdFormat::Interstitial) rewardDropped.raise();
  if (holds(slot, ad)) (this->*r.request)();
  log().error(AdSlotTexts::of(r.kind).failure + error.message);
}

bool AdManager::holds(Slot slot, const std::weak_ptr<FullScreenAd>& ad) const {
  // lock() gives null once the ad is gone. Without the test for that, a vanished ad would equal an
  // empty slot, null to null, and an old event would start a load.
  std::shared_ptr<FullScreenAd> which = ad.lock();
  return which && which == row(slot).held(*this);
}

// Returns whether show() was called, not whether the ad opened: a failure to open comes back
// through contentFailed(). A missing or unready ad leaves the slot untouched, so the caller can
// try the next one.
template <class Ad, class Show>
bool AdManager::showIfReady(Slot slot, const std::shared_ptr<Ad>& ad, Show show) {
  if (!ad || !ad->canShowAd()) return false;
  status(slot).showing = true;
  show(*ad);
  return true;
}

bool AdManager::showInterstitialIfReady(Slot slot, const std::shared_ptr<InterstitialAd>& ad) {
  return showIfReady(slot, ad, [](InterstitialAd& a) { a.show(); });
}

// The reward is granted when the ad closes, whether or not the SDK says it was earned.
template <class Ad>
bool AdManager::showRewardedIfReady(Slot slot, const std::shared_ptr<Ad>& ad) {
  return showIfReady(slot, ad, [](Ad& a) { a.show([](const Reward&) {}); });
}

bool AdManager::showingFullScreen() const {
  for (const SlotStatus& s : status_) {
    if (s.showing) return true;
  }
  return false;
}

// Answers whether showFirstRewarded() would find an ad. The two apply the same tests to the same
// six slots, so a slot added to one belongs in the other as well.
bool AdManager::rewardedReady() const {
  if (showingFullScreen()) return false;
  for (Slot slot : {Slot::RewardedHf, Slot::RewardedInterstitialHf, Slot::RewardedMf,
                    Slot::RewardedInterstitialMf, Slot::RewardedLf, Slot::RewardedInterstitialLf}) {
    std::shared_ptr<FullScreenAd> ad = row(slot).held(*this);
    if (ad && ad->canShowAd()) return true;
  }
  return false;
}

// One full-screen ad at a time: over another, it would fail to open and its slot would load
// again for nothing.
void AdManager::ShowInterstitialAd() {
  if (doNotShowAds() || showingFullScreen()) return;
  // The chain stops at the first success. With Custom empty, Hf still loading and Mf ready, Mf is
  // shown and Lf is not looked at; with none ready, nothing happens.
  showInterstitialIfReady(Slot::InterstitialCustom, interstitialCustom) ||
      showInterstitialIfReady(Slot::InterstitialHf, interstitialHf) ||
      showInterstitialIfReady(Slot::InterstitialMf, interstitialMf) ||
      showInterstitialIfReady(Slot::InterstitialLf, interstitialLf);
}

void AdManager::ShowRewarded() {
  showFirstRewarded();
}

// With no ad to show, no flag waits: a later ad, watched for another offer, would pay it too.
void AdManager::showRewardedFor(bool& pending) {
  if (showFirstRewarded()) pending = true;
}

// Tier by tier, the rewarded ad before the rewarded interstitial.
bool AdManager::showFirstRewarded() {
  if (showingFullScreen()) return false;
  // If rewardedHf is not ready but rewardedInterstitialHf and rewardedMf are, the rewarded
  // interstitial is shown, the higher tier going before the format.
  return showRewardedIfReady(Slot::RewardedHf, rewardedHf) ||
         showRewardedIfReady(Slot::RewardedInterstitialHf, rewardedInterstitialHf) ||
         showRewardedIfReady(Slot::RewardedMf, rewardedMf) ||
         showRewardedIfReady(Slot::RewardedInterstitialMf, rewardedInterstitialMf) ||
         showRewardedIfReady(Slot::RewardedLf, rewardedLf) ||
         showRewardedIfReady(Slot::RewardedInterstitialLf, rewardedInterstitialLf);
}

// --- Banners ---------------------------------------------------------------------------------

std::unique_ptr<AdmobBannerAd> AdManager::bannerSlot(AdSize size, const std::string& plainId,
                                                     const std::string& hfId,
                                                     const std::string& mfId,
                                                     AdPosition position) const {
  // The three ids have the same type, so a swapped pair would compile: the order is plain, Hf, Mf,
  // both here and in the callers.
  return std::make_unique<AdmobBannerAd>(size, plainId, hfId, mfId, /*showAdmobHfFirst=*/true,
                                         /*alreadyInitialised=*/true, /*enabled=*/true,
                                         /*countryGroup=*/0, position);
}

void AdManager::InitializeBanner() {
  if (doNotShowAds()) return;
  if (!m_SmartBannerAd) {
    m_SmartBannerAd =
        bannerSlot(AdSize::banner(), bannerId, bannerHfId, bannerMfId, AdPosition::Bottom);
  }
  m_SmartBannerAd->InitializeBanner();
}

// The position counts only when the slot is made.
void AdManager::InitializeRectBanner(AdPosition position) {
  if (doNotShowAds()) return;
  if (!m_RectBannerAd) {
    m_RectBannerAd = bannerSlot(AdSize::mediumRectangle(), rectBannerLfId, rectBannerHfId,
                                rectBannerMfId, position);
  }
  m_RectBannerAd->InitializeBanner();
}

void AdManager::showSlot(AdmobBannerAd* slot, std::optional<AdPosition> moveTo,
                         BannerCallback callback) {
  if (!slot) {
    if (callback) callback(AdsResult::Skipped);
    return;
  }
  // The move needs the slot's mBannerAd; without one the position asked for is passed over and
  // ShowBanner() runs all the same.
  if (moveTo && slot->mBannerAd) slot->SetPosition(*moveTo);
  slot->ShowBanner(std::move(callback));
}

// Asks for the standard banner at the top. Initialization() calls the slot's own ShowBanner()
// instead, which asks for no move and so leaves the first banner at the bottom.
void AdManager::ShowBanner(BannerCallback callback) {
  if (doNotShowAds()) return;
  showSlot(m_SmartBannerAd.get(), AdPosition::Top, std::move(callback));
}

void AdManager::ShowBannerBottom(BannerCallback callback) {
  if (doNotShowAds()) return;
  showSlot(m_SmartBannerAd.get(), AdPosition::Bottom, std::move(callback));
}

// Passes no position, so the banner stays where InitializeRectBanner() made it.
void AdManager::ShowRectBanner(BannerCallback callback) {
  if (doNotShowAds()) return;
  showSlot(m_RectBannerAd.get(), std::nullopt, std::move(callback));
}

// Hiding does not test the purchase, so a banner that was up when ads were bought off can still be
// taken down. Before the slot is made, it does nothing.
void AdManager::hideSlot(AdmobBannerAd* slot) {
  if (slot) slot->HideBanner();
}

void AdManager::HideBanner() {
  hideSlot(m_SmartBannerAd.get());
}

void AdManager::HideRectBanner() {
  hideSlot(m_RectBannerAd.get());
}

// Like the three below, false both for a slot not made yet and for one that says no.
bool AdManager::IsBannerLoaded() const {
  return m_SmartBannerAd && m_SmartBannerAd->IsBannerLoaded();
}

bool AdManager::IsBannerShowing() const {
  return m_SmartBannerAd && m_SmartBannerAd->IsBannerShowing();
}

bool AdManager::IsRectBannerLoaded() const {
  return m_RectBannerAd && m_RectBannerAd->IsBannerLoaded();
}

bool AdManager::IsRectBannerShowing() const {
  return m_RectBannerAd && m_RectBannerAd->IsBannerShowing();
}

}  // namespace fb
