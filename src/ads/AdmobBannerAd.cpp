/*
 * Runs one banner slot through a single view at a time: the view is created hidden, loaded, and
 * shown once it has loaded and a show was asked for. A failed load empties the id it used and
 * builds a new view from the next id that qualifies. Answers arrive on the main loop a frame
 * later, so most handlers first check that their view is still the current one.
 */
#include "ads/AdmobBannerAd.h"

#include "ads/HandOver.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {

namespace {
Log& log() {
  return Engine::current().log();
}
}  // namespace

AdmobBannerAd::AdmobBannerAd(AdSize size, std::string bannerId, std::string bannerIdHf,
                             std::string bannerIdMf, bool showAdmobHfFirst, bool alreadyInitialised,
                             bool enabled, int countryGroup, AdPosition position,
                             PaidCallback paidCallback)
    : BannerPosition(position),
      adSize(size),
      mGetPaidCallback(std::move(paidCallback)),
      mBannerId(std::move(bannerId)),
      mBannerIdHf(std::move(bannerIdHf)),
      mBannerIdMf(std::move(bannerIdMf)),
      mShowAdmobHfFirst(showAdmobHfFirst),
      countryGroupId(countryGroup),
      isInitialized(alreadyInitialised),
      IsBannerEnabled(enabled) {
  Initialize();
}

void AdmobBannerAd::Initialize() {
  if (isInitialized) return;
  AdsSdk::current().initialize(handOver<InitializationStatus>(
      *this, [](AdmobBannerAd& slot, const InitializationStatus&) { slot.isInitialized = true; }));
}

// An emptied id fails this test, which is what moves the slot on after a failure. When not
// Hf-first, country group 1 tries Hf and then the plain id, never Mf.
bool AdmobBannerAd::hfTest() const {
  return !mBannerIdHf.empty() && (mShowAdmobHfFirst || countryGroupId == 1);
}

bool AdmobBannerAd::mfTest() const {
  return !mBannerIdMf.empty() && (mShowAdmobHfFirst || countryGroupId == 2);
}

void AdmobBannerAd::InstanceBanner(const std::string& id) {
  mBannerAd = BannerView::create(id, adSize, BannerPosition);
}

// Replaces any view with a fresh, hidden one. A pending show is left untouched, so it carries over
// to the new view.
void AdmobBannerAd::InitializeBanner() {
  Initialize();
  if (!IsBannerEnabled) return;
  if (mBannerAd) {
    mBannerAd->hide();
    mBannerAd->destroy();
    mBannerAd.reset();
    // The next view has not loaded: kept, the mark would stop it loading and claim it had.
    mIsBannerLoaded = false;
  }
  const std::string& id = hfTest() ? mBannerIdHf : mfTest() ? mBannerIdMf : mBannerId;
  // With no id left the slot stays without a view, which LoadBanner checks for after calling this.
  if (id.empty()) return;
  InstanceBanner(id);
  // Attached before the load starts, so that no answer is missed.
  attachHandlers(*mBannerAd);
  LoadBanner();
  mBannerAd->hide();
  mIsBannerShowing = false;
}

// The handlers hold the view weakly: the view owns them, and a shared pointer would keep it alive
// in a cycle.
void AdmobBannerAd::attachHandlers(BannerView& view) {
  std::weak_ptr<BannerView> which = view.weak_from_this();
  BannerViewEvents& on = view.events;
  on.loaded = handOver<>(*this, [which](AdmobBannerAd& slot) {
    if (slot.isCurrent(which)) slot.loaded();
  });
  on.loadFailed = handOver<AdError>(*this, [which](AdmobBannerAd& slot, const AdError& error) {
    if (slot.isCurrent(which)) slot.loadFailed(error);
  });
  on.fullScreenContentOpened = handOver<>(*this, [which](AdmobBannerAd& slot) {
    if (slot.isCurrent(which)) slot.report(AdsResult::Finished);
  });
  on.fullScreenContentClosed = handOver<>(*this, [which](AdmobBannerAd& slot) {
    if (slot.isCurrent(which)) slot.report(AdsResult::Skipped);
  });
  // Has no check for the current view, so a payment from a replaced view is still reported.
  on.paid = handOver<AdValue>(*this, [](AdmobBannerAd& slot, const AdValue& value) {
    if (slot.mGetPaidCallback) slot.mGetPaidCallback(value);
  });
}

// A view replaced since it asked (a fallback, a second initialisation) speaks for nothing.
bool AdmobBannerAd::isCurrent(const std::weak_ptr<BannerView>& view) const {
  return mBannerAd && view.lock() == mBannerAd;
}

void AdmobBannerAd::LoadBanner() {
  Initialize();
  if (!IsBannerEnabled) return;
  if (!mBannerAd) InitializeBanner();
  if (!mBannerAd) return;
  if (!IsBannerLoaded()) mBannerAd->loadAd(BuildRequest());
}

void AdmobBannerAd::loaded() {
  mIsBannerLoaded = true;
  // With a show pending the SDK leaves the fresh view on the screen, and the slot says so.
  mIsBannerShowing = isBannerNeedToShow;
  if (!isBannerNeedToShow) mBannerAd->hide();
  isBannerNeedToShow = false;
}

void AdmobBannerAd::loadFailed(const AdError& error) {
  mIsBannerLoaded = false;
  log().error("aaaMobBanner failed to load_" + std::to_string(error.code) + "_" + error.message +
              "_" + error.domain);
  // Clearing the id before InitializeBanner makes the choice there fall through. With all three
  // ids set and Hf-first, failures go from Hf to Mf to plain; when plain fails neither test holds
  // and no further load is started here.
  if (hfTest()) {
    mBannerIdHf.clear();
    log().error("aaaMobBanner Hf fail");
    InitializeBanner();
  } else if (mfTest()) {
    mBannerIdMf.clear();
    log().error("aaaMobBanner Mf fail");
    InitializeBanner();
  }
}

void AdmobBannerAd::report(AdsResult result) {
  if (!mBannerCallback) return;
  // Moved out and emptied before the call, so a callback that asks for another show can set a new
  // one without losing it.
  BannerCallback callback = std::move(mBannerCallback);
  mBannerCallback = nullptr;
  callback(result);
}

void AdmobBannerAd::ShowBanner(BannerCallback callback) {
  mBannerCallback = std::move(callback);
  if (mBannerAd && IsBannerEnabled && mIsBannerLoaded) {
    mBannerAd->show();
    mIsBannerShowing = true;
  } else {
    // Only remembers the request; loaded() honours it and no load is started here.
    isBannerNeedToShow = true;
  }
}

void AdmobBannerAd::HideBanner() {
  if (!mBannerAd) return;
  mBannerAd->hide();
  mIsBannerShowing = false;
}

void AdmobBannerAd::SetPosition(AdPosition position) {
  if (mBannerAd) mBannerAd->setPosition(position);
}

}  // namespace fb
