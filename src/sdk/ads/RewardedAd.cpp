/*
 * Queues the load on the SDK's thread, so `done` never runs inside this call.
 */
#include "sdk/ads/RewardedAd.h"

#include "sdk/ads/AdsSdk.h"

namespace fb {

void RewardedAd::load(const std::string& unitId, const AdRequest& /*request*/, LoadCallback done) {
  AdsSdk::current().load<RewardedAd>(unitId, AdFormat::Rewarded, std::move(done));
}

}  // namespace fb
