/*
 * Both consent steps answer alike: 0.1 unscaled seconds later a job calls the handler with no
 * error, or skips an empty one.
 */
#include "sdk/ads/ConsentModule.h"

#include "sdk/ads/SdkThread.h"

namespace fb {

void ConsentModule::update(const ConsentRequestParameters& /*parameters*/, Done done) {
  answer(std::move(done));
}

void ConsentModule::loadAndShowConsentFormIfRequired(Done done) {
  answer(std::move(done));
}

void ConsentModule::answer(Done done) {
  thread_.after(kAnswerDelay, [done = std::move(done)](double) {
    if (done) done(std::nullopt);
  });
}

}  // namespace fb
