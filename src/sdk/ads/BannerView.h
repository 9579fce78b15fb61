#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/AdValue.h"

namespace fb {

class AdsSdk;

/// The events of a banner view. The SDK raises them on its own thread.
struct BannerViewEvents {
  std::function<void()> loaded;
  std::function<void(AdError)> loadFailed;
  std::function<void()> fullScreenContentOpened;
  std::function<void()> fullScreenContentClosed;
  std::function<void(AdValue)> paid;
};

/// A banner of the ads SDK at a place on the screen. A view that loads comes on the screen by
/// itself, even if it was hidden while it loaded; `hide` takes it off again. Its methods belong
/// to the main thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(AdsSdk& sdk, std::string unitId, AdSize size, AdPosition position)
      : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  static std::shared_ptr<BannerView> create(const std::string& unitId, AdSize size,
                                            AdPosition position);

  /// Attach before loading: a load raises the handlers set at that moment.
  BannerViewEvents events;

  void loadAd(const AdRequest& request);
  void show();
  void hide();
  void setPosition(AdPosition position);
  void destroy();

  bool onScreen() const { return loaded_ && !hidden_ && !destroyed_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  /// What the loaded banner shows; empty before it loads.
  const std::string& creative() const { return creative_; }

 private:
  friend class AdsSdk;
  void presentLoaded(std::string creative);

  AdsSdk& sdk_;
  const std::string unitId_;  // read on the SDK thread too, so never changed
  AdSize size_;
  AdPosition position_ = AdPosition::Top;
  std::string creative_;    // main thread
  bool loaded_ = false;     // main thread
  bool hidden_ = false;     // main thread
  bool destroyed_ = false;  // main thread
  bool gone_ = false;       // SDK thread: the destroy, in the order that thread learned of it
};

}  // namespace fb
