/*
 * Passes the ad to the SDK's one screen to be shown or forgotten; a destroyed ad is never
 * presented.
 */
#include "sdk/ads/FullScreenAd.h"

#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {

bool FullScreenAd::capped() const {
  return format_ == AdFormat::Interstitial && !shown_ && !destroyed_ &&
         sdk_.screen().interstitialsCapped();
}

void FullScreenAd::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  sdk_.screen().forget(shared_from_this());
}

void FullScreenAd::present(RewardHandler onReward) {
  if (destroyed_) return;
  // Read before the flag is set, so a second show arrives as reused.
  bool reused = shown_;
  shown_ = true;
  sdk_.screen().present(shared_from_this(), events, std::move(onReward), reused);
}

}  // namespace fb
