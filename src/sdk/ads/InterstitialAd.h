#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FullScreenAd.h"

namespace fb {

/// A full-screen ad between two moments of play.
class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

  InterstitialAd(AdsSdk& sdk, ResponseInfo response)
      : FullScreenAd(sdk, AdFormat::Interstitial, std::move(response)) {}

  /// Asks the network for an interstitial of `unitId`; `done` gets the ad or an error, on the
  /// SDK's thread.
  static void load(const std::string& unitId, const AdRequest& request, LoadCallback done);
  void show() { present(nullptr); }
};

}  // namespace fb
