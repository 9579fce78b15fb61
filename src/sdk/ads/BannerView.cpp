/*
 * Each load and destroy crosses to the SDK's thread as a job, and a successful load returns
 * through the main loop to put the view on the screen. The jobs hold a shared pointer to the view,
 * so it outlives its pending work. Each thread reads its own flag for a destroy.
 */
#include "sdk/ads/BannerView.h"

#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {

std::shared_ptr<BannerView> BannerView::create(const std::string& unitId, AdSize size,
                                               AdPosition position) {
  return std::make_shared<BannerView>(AdsSdk::current(), unitId, size, position);
}

void BannerView::loadAd(const AdRequest& /*request*/) {
  if (destroyed_) return;
  // The handlers are copied here, on the main thread, so later changes to `events` do not touch
  // this load.
  sdk_.thread().after(0.0, [self = shared_from_this(), on = events](double) {
    AdsSdk& sdk = self->sdk_;
    AdNetwork::LoadAnswer answer = sdk.network().load(self->unitId_, AdFormat::Banner, sdk.ready());
    sdk.thread().after(answer.after, [self, on, answer](double) {
      if (self->gone_) return;
      if (answer.error) {
        if (on.loadFailed) on.loadFailed(*answer.error);
        return;
      }
      // On the screen before the game hears of the load, as a real view would be.
      self->sdk_.toMainLoop(
          [self, creative = answer.response.creative] { self->presentLoaded(creative); });
      if (on.loaded) on.loaded();
      if (on.paid) on.paid(self->sdk_.network().paid(AdFormat::Banner));
    });
  });
}

void BannerView::presentLoaded(std::string creative) {
  // A destroy may have come after this work was posted, so the flag is tested again.
  if (destroyed_) return;
  loaded_ = true;
  hidden_ = false;
  creative_ = std::move(creative);
  sdk_.showing(shared_from_this());
}

void BannerView::show() {
  hidden_ = false;
}

void BannerView::hide() {
  hidden_ = true;
}

void BannerView::setPosition(AdPosition position) {
  position_ = position;
}

void BannerView::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Queued like the loads, so an answer that runs after this job raises no events.
  sdk_.thread().after(0.0, [self = shared_from_this()](double) { self->gone_ = true; });
}

}  // namespace fb
