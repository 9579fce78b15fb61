/*
 * The main thread's way into the simulated ads SDK. Settings, initialisation and banner taps are
 * queued as jobs on the SDK thread, which alone touches the network once it runs. The list of
 * banners is kept apart from that, through weak pointers that do not keep a view alive.
 */
#include "sdk/ads/AdsSdk.h"

#include "engine/Engine.h"
#include "sdk/ads/BannerView.h"

namespace fb {

AdsSdk::AdsSdk(SdkThread& thread, MainLoopQueue& mainLoop, std::uint64_t seed,
               std::optional<AdsProfile> chosen)
    : thread_(thread),
      mainLoop_(mainLoop),
      network_(seed),
      screen_(thread, network_, mainLoop),
      consent_(thread),
      chosen_(chosen.has_value()) {
  network_.setProfile(chosen.value_or(AdsProfile::Fill));  // before the thread starts: no job
}

AdsSdk& AdsSdk::current() {
  return Engine::current().service<AdsSdk>();
}

void AdsSdk::setProfile(AdsProfile profile) {
  // A profile given at construction wins over every later call.
  if (chosen_) return;
  thread_.after(0.0, [this, profile](double) { network_.setProfile(profile); });
}

void AdsSdk::setHouseAds(std::vector<std::string> creatives) {
  thread_.after(0.0, [this, creatives = std::move(creatives)](double) mutable {
    network_.setHouseAds(std::move(creatives));
  });
}

void AdsSdk::setInterstitialCaps(std::map<AdsProfile, double> caps) {
  thread_.after(0.0, [this, caps = std::move(caps)](double) mutable {
    network_.setInterstitialCaps(std::move(caps));
  });
}

void AdsSdk::initialize(InitializationHandler onComplete) {
  thread_.after(kInitialisationDelay, [this, onComplete = std::move(onComplete)](double) {
    // Asked when the delay ends, so a profile set meanwhile counts. When it is `Off`, `onComplete`
    // is never called.
    if (!network_.initialises()) return;
    ready_ = true;
    if (onComplete) onComplete(InitializationStatus{{AdNetwork::kSource}});
  });
}

// Dropping `view` before adding it keeps it listed once and moves it to the end; expired entries
// go too.
void AdsSdk::showing(const std::shared_ptr<BannerView>& view) {
  std::erase_if(banners_, [&view](const std::weak_ptr<BannerView>& b) {
    std::shared_ptr<BannerView> kept = b.lock();
    return !kept || kept == view;
  });
  banners_.push_back(view);
}

void AdsSdk::bannersOnScreen(std::vector<std::shared_ptr<BannerView>>& shown) const {
  shown.clear();
  for (const std::weak_ptr<BannerView>& b : banners_) {
    std::shared_ptr<BannerView> view = b.lock();
    if (view && view->onScreen()) shown.push_back(std::move(view));
  }
}

void AdsSdk::tapBanner(BannerView& view) {
  if (!view.onScreen()) return;
  // The job holds the view alive and uses the handlers as they were at the tap. `gone_` is tested
  // again at closing, since the view may go while the ad is open.
  thread_.after(0.0, [this, self = view.shared_from_this(), on = view.events](double) {
    if (self->gone_) return;
    if (on.fullScreenContentOpened) on.fullScreenContentOpened();
    thread_.after(AdNetwork::kAdLength, [self, on](double) {
      if (!self->gone_ && on.fullScreenContentClosed) on.fullScreenContentClosed();
    });
  });
}

}  // namespace fb
