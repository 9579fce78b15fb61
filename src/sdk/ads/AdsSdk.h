#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainLoopQueue.h"
#include "engine/Service.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdsProfile.h"
#include "sdk/ads/ConsentModule.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/ads/SdkThread.h"

namespace fb {

class BannerView;

/// The ads SDK the game talks to: ours, since no real one exists for this platform. It serves
/// from a local simulated network (`AdNetwork`) whose profile is a setting, and, as a real SDK
/// does, it answers every load and raises every ad event on a thread of its own (`SdkThread`);
/// whoever listens hands what it hears to the main loop before acting on it. One per game.
class AdsSdk : public Service {
 public:
  using InitializationHandler = std::function<void(const InitializationStatus&)>;
  static constexpr double kInitialisationDelay = 0.2;

  /// `chosen`: the profile picked at start (the command line), which no setting overrides.
  AdsSdk(SdkThread& thread, MainLoopQueue& mainLoop, std::uint64_t seed,
         std::optional<AdsProfile> chosen);
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  /// The running game's SDK.
  static AdsSdk& current();

  /// The network's behaviour from now on (a setting), unless a profile was chosen at start.
  void setProfile(AdsProfile profile);
  /// What the network's house ads advertise.
  void setHouseAds(std::vector<std::string> creatives);
  /// Each profile's interstitial frequency cap, in seconds (`AdNetwork::setInterstitialCaps`).
  void setInterstitialCaps(std::map<AdsProfile, double> caps);

  /// Starts the SDK; `onComplete` runs on the SDK's thread, never in the `off` profile.
  void initialize(InitializationHandler onComplete);
  ConsentModule& consent() { return consent_; }

  /// The viewer closes the full-screen ad on the screen, if any (a script's `ad-close`).
  void closeFullScreenAd() { screen_.viewerCloses(); }
  /// The viewer taps a banner on the screen: its full-screen content opens and, after the
  /// network's viewing time, closes.
  void tapBanner(BannerView& view);
  /// Main thread: the banner views on the screen now, in the order they first loaded, into
  /// `shown` (a list the caller keeps, so that asking every frame allocates nothing).
  void bannersOnScreen(std::vector<std::shared_ptr<BannerView>>& shown) const;

  // The SDK's own parts.
  template <class Ad>
  void load(const std::string& unitId, AdFormat format,
            std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done);
  SdkThread& thread() { return thread_; }
  AdScreen& screen() { return screen_; }
  const AdScreen& screen() const { return screen_; }
  /// SDK thread only.
  AdNetwork& network() { return network_; }
  /// SDK thread only: whether the initialisation has completed.
  bool ready() const { return ready_; }
  /// Work the SDK does on the main thread (a view coming on the screen), in order with what the
  /// game's handlers post.
  void toMainLoop(MainLoopQueue::Work work) { mainLoop_.post(std::move(work)); }
  /// Main thread: `view` has loaded and is on the screen unless hidden.
  void showing(const std::shared_ptr<BannerView>& view);

 private:
  SdkThread& thread_;
  MainLoopQueue& mainLoop_;
  AdNetwork network_;
  AdScreen screen_;
  ConsentModule consent_;
  std::vector<std::weak_ptr<BannerView>> banners_;  // main thread
  bool chosen_ = false;
  bool ready_ = false;  // SDK thread
};

template <class Ad>
void AdsSdk::load(const std::string& unitId, AdFormat format,
                  std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done) {
  thread_.after(0.0, [this, unitId, format, done = std::move(done)](double) {
    AdNetwork::LoadAnswer answer = network_.load(unitId, format, ready_);
    thread_.after(answer.after, [this, answer, done](double) {
      if (!done) return;
      if (answer.error) return done(nullptr, answer.error);
      done(std::make_shared<Ad>(*this, answer.response), std::nullopt);
    });
  });
}

}  // namespace fb
