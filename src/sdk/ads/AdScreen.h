#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace fb {

class AdNetwork;
class MainLoopQueue;
class SdkThread;

/// The full screen as the ads SDK uses it: one ad at a time, opened, watched and closed by the
/// simulated viewer after the network's viewing time, or sooner when the viewer closes it. A
/// show while another ad is on it fails to open. Its state is the SDK thread's; the main
/// thread's calls reach it as jobs. What a window draws of it is mirrored for the main thread
/// (`shown`), posted ahead of the events that tell the game.
class AdScreen {
 public:
  /// The ad on the screen as the main thread sees it.
  struct Shown {
    AdFormat format = AdFormat::Interstitial;
    std::string creative;
    /// Unscaled time it opened at, and how long it runs: the viewing time left is read from them.
    double openedAt = 0.0;
    double length = 0.0;
  };

  AdScreen(SdkThread& thread, AdNetwork& network, MainLoopQueue& mainLoop)
      : thread_(thread), network_(network), mainLoop_(mainLoop) {}

  /// Main thread: shows `ad` with the handlers it had when shown. `reused`: shown before.
  void present(std::shared_ptr<FullScreenAd> ad, FullScreenAdEvents events,
               FullScreenAd::RewardHandler onReward, bool reused);
  /// Main thread: the viewer closes the ad on the screen, if any.
  void viewerCloses();
  /// Main thread: `ad` was destroyed; it leaves the screen without a word.
  void forget(std::shared_ptr<FullScreenAd> ad);
  /// Main thread: the ad on the screen, if any.
  const std::optional<Shown>& shown() const { return shown_; }
  /// Main thread: whether the network's frequency cap holds interstitials back now.
  bool interstitialsCapped() const { return capped_; }

 private:
  struct Showing {
    std::shared_ptr<FullScreenAd> ad;
    FullScreenAdEvents events;
    FullScreenAd::RewardHandler onReward;
    double openedAt = 0.0;
    double length = 0.0;
    std::uint64_t show = 0;
  };
  void open(double now, Showing showing, bool reused);
  void close(double now, std::uint64_t show);
  void mirror(std::optional<Shown> shown);
  void cap(double seconds);

  SdkThread& thread_;
  AdNetwork& network_;
  MainLoopQueue& mainLoop_;
  std::optional<Showing> showing_;  // SDK thread
  std::uint64_t shows_ = 0;         // SDK thread
  std::uint64_t caps_ = 0;          // SDK thread: the last cap begun
  std::optional<Shown> shown_;      // main thread
  bool capped_ = false;             // main thread
};

}  // namespace fb
