#pragma once

#include <functional>
#include <memory>

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdValue.h"
#include "sdk/ads/ResponseInfo.h"
#include "sdk/ads/Reward.h"

namespace fb {

class AdsSdk;

/// The six events of a full-screen ad. The SDK raises them on its own thread.
struct FullScreenAdEvents {
  std::function<void(AdValue)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> fullScreenContentOpened;
  std::function<void()> fullScreenContentClosed;
  std::function<void(AdError)> fullScreenContentFailed;
};

/// A loaded full-screen ad of the ads SDK (interstitial, rewarded or rewarded interstitial): it
/// can be shown once, then it is used up. Its methods belong to the main thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using RewardHandler = std::function<void(const Reward&)>;

  FullScreenAd(AdsSdk& sdk, AdFormat format, ResponseInfo response)
      : sdk_(sdk), format_(format), response_(std::move(response)) {}
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  /// Attach before showing: a show raises the handlers set at that moment.
  FullScreenAdEvents events;

  /// Loaded, not shown yet, not destroyed, and, for an interstitial, not held back by the
  /// network's frequency cap.
  bool canShowAd() const { return !shown_ && !destroyed_ && !capped(); }
  /// An interstitial the network's frequency cap holds back for now.
  bool capped() const;
  /// Releases the ad: it raises no more events, and leaves the screen if it is on it.
  void destroy();
  const ResponseInfo& responseInfo() const { return response_; }
  AdFormat format() const { return format_; }

 protected:
  /// Puts the ad on the screen; a rewarded ad watched to its end calls `onReward` (SDK thread).
  void present(RewardHandler onReward);

 private:
  friend class AdScreen;

  AdsSdk& sdk_;
  AdFormat format_;
  ResponseInfo response_;
  bool shown_ = false;      // main thread
  bool destroyed_ = false;  // main thread
  bool gone_ = false;       // SDK thread: the destroy, in the order that thread learned of it
};

}  // namespace fb
