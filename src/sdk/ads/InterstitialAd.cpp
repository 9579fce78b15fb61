/*
 * Loads through the SDK's shared template, which builds the ad only when the answer has no error.
 */
#include "sdk/ads/InterstitialAd.h"

#include "sdk/ads/AdsSdk.h"

namespace fb {

void InterstitialAd::load(const std::string& unitId, const AdRequest& /*request*/,
                          LoadCallback done) {
  AdsSdk::current().load<InterstitialAd>(unitId, AdFormat::Interstitial, std::move(done));
}

}  // namespace fb
