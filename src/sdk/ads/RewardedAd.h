#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdRequest.h"
#include "sdk/ads/FullScreenAd.h"

namespace fb {

/// A full-screen video that rewards the viewer who watches it to its end.
class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  RewardedAd(AdsSdk& sdk, ResponseInfo response)
      : FullScreenAd(sdk, AdFormat::Rewarded, std::move(response)) {}

  /// Asks the network for a rewarded ad of `unitId`; `done` gets the ad or an error, on the
  /// SDK's thread.
  static void load(const std::string& unitId, const AdRequest& request, LoadCallback done);
  /// `onUserEarnedReward` runs on the SDK's thread when the viewer has watched to the end.
  void show(RewardHandler onUserEarnedReward) { present(std::move(onUserEarnedReward)); }
};

}  // namespace fb
