/*
 * The shared load builds the class named here but asks the network by the format, so the two must
 * match.
 */
#include "sdk/ads/RewardedInterstitialAd.h"

#include "sdk/ads/AdsSdk.h"

namespace fb {

void RewardedInterstitialAd::load(const std::string& unitId, const AdRequest& /*request*/,
                                  LoadCallback done) {
  AdsSdk::current().load<RewardedInterstitialAd>(unitId, AdFormat::RewardedInterstitial,
                                                 std::move(done));
}

}  // namespace fb
