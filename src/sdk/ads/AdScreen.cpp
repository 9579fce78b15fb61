#include "sdk/ads/AdScreen.h"

#include "engine/MainLoopQueue.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/SdkThread.h"

namespace fb {

namespace {
constexpr double kEpsilon = 1e-6;

template <class Handler, class... Args>
void raise(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

AdError error(int code, const char* message) {
  return AdError{code, message, AdError::kDomain};
}
}  // namespace

void AdScreen::present(std::shared_ptr<FullScreenAd> ad, FullScreenAdEvents events,
                       FullScreenAd::RewardHandler onReward, bool reused) {
  Showing showing{std::move(ad), std::move(events), std::move(onReward)};
  thread_.after(0.0, [this, showing = std::move(showing), reused](double now) mutable {
    open(now, std::move(showing), reused);
  });
}

void AdScreen::open(double now, Showing showing, bool reused) {
  if (showing.ad->gone_) return;
  const FullScreenAdEvents& on = showing.events;
  if (reused)
    return raise(on.fullScreenContentFailed,
                 error(AdError::kAdReused, "The ad has already been shown."));
  if (showing_) {
    return raise(on.fullScreenContentFailed,
                 error(AdError::kAlreadyShowing, "Another full-screen ad is already showing."));
  }
  AdNetwork::ShowPlan plan = network_.show(showing.ad->format());
  if (plan.error) return raise(on.fullScreenContentFailed, *plan.error);
  showing.openedAt = now;
  showing.length = plan.length;
  showing.show = ++shows_;
  showing_ = std::move(showing);
  mirror(Shown{showing_->ad->format(), showing_->ad->responseInfo().creative, now, plan.length});
  if (plan.cappedFor > 0.0) cap(plan.cappedFor);
  const FullScreenAdEvents& shown = showing_->events;
  raise(shown.fullScreenContentOpened);
  raise(shown.impressionRecorded);
  raise(shown.paid, plan.paid);
  if (plan.clicked) raise(shown.clicked);
  thread_.after(plan.closedAfter, [this, show = showing_->show](double at) { close(at, show); });
}

void AdScreen::viewerCloses() {
  thread_.after(0.0, [this](double now) {
    if (showing_) close(now, showing_->show);
  });
}

void AdScreen::close(double now, std::uint64_t show) {
  if (!showing_ || showing_->show != show) return;  // closed by the viewer already
  Showing closing = std::move(*showing_);
  showing_.reset();
  mirror(std::nullopt);
  // Only a viewer who stayed to the end has earned the reward.
  if (now - closing.openedAt + kEpsilon >= closing.length)
    raise(closing.onReward, Reward{"reward", 1});
  raise(closing.events.fullScreenContentClosed);
}

void AdScreen::forget(std::shared_ptr<FullScreenAd> ad) {
  thread_.after(0.0, [this, ad = std::move(ad)](double) {
    ad->gone_ = true;
    if (!showing_ || showing_->ad != ad) return;
    showing_.reset();
    mirror(std::nullopt);
  });
}

// Told to the main thread ahead of the opened event, so no interstitial is ready on the frame the
// game hears this one opened; ended by a job of this thread, on the network's own clock. A later
// cap outlasts an earlier one.
void AdScreen::cap(double seconds) {
  std::uint64_t which = ++caps_;
  mainLoop_.post([this] { capped_ = true; });
  thread_.after(seconds, [this, which](double) {
    if (which == caps_) mainLoop_.post([this] { capped_ = false; });
  });
}

void AdScreen::mirror(std::optional<Shown> shown) {
  mainLoop_.post([this, shown = std::move(shown)] { shown_ = shown; });
}

}  // namespace fb
