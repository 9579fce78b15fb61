/*
 * Passes an interstitial load on to the current ads SDK, callback included, ignoring the request.
 */
#include "platform/InterstitialAd.h"

#include "platform/AdsSdk.h"

namespace fb {

void InterstitialAd::load(const std::string& unitId, const AdRequest& /*request*/,
                          LoadCallback done) {
  AdsSdk::current().load<InterstitialAd>(unitId, AdFormat::Interstitial, std::move(done));
}

}  // namespace fb
