/*
 * Puts up the loading panel, waits TimeToLoad and loads the scene. DisplayLoading sets pending_
 * and shownAt_; from then on onFrame redraws the bar from progress() while the LoadScene sequence
 * waits. A set pending_ turns later requests away.
 */
#include "frontend/LoadingController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Published.h"

namespace fb {

ClassInfo LoadingController::describe() {
  return ClassInfo("LoadingController").op("DisplayLoading", &LoadingController::DisplayLoading);
}

LoadingController* LoadingController::instance() {
  return published<LoadingController>().lookUp();
}

void LoadingController::DisplayLoading(const std::string& s) {
  if (!pending_.empty()) {
    if (!toldOfAnother_) {
      Engine::current().log().info("loading: '" + s + "' asked for while '" + pending_ +
                                   "' loads: ignored");
    }
    toldOfAnother_ = true;
    return;
  }
  pending_ = s;
  shownAt_ = Engine::current().clock().unscaledTime();
  showTip();
  if (ProgressFill) ProgressFill->setFillAmount(0.0f);
  if (ContainerGo) ContainerGo->setActive(true);
  startSequence(LoadScene(s));
}

float LoadingController::progress() const {
  if (pending_.empty()) return 0.0f;
  // A zero wait counts as finished, which also avoids dividing by zero below.
  if (TimeToLoad <= 0.0f) return 1.0f;
  double waited = Engine::current().clock().unscaledTime() - shownAt_;
  return std::clamp(static_cast<float>(waited / TimeToLoad), 0.0f, 1.0f);
}

void LoadingController::onFrame() {
  if (ProgressFill && !pending_.empty()) ProgressFill->setFillAmount(progress());
}

void LoadingController::showTip() {
  // Shared by all loading screens and kept between scenes, so tips carry on: three tips go 0, 1,
  // 2, 0.
  static std::size_t next = 0;
  if (!TipText || Tips.empty()) return;
  TipText->text = Tips[next++ % Tips.size()];
}

// Takes the name by value, as the caller's string may be gone when the wait ends.
Sequence LoadingController::LoadScene(std::string _scene) {
  co_await unscaledSeconds(TimeToLoad);  // Home from a paused level still loads
  Engine::current().scenes().load(_scene);
}

}  // namespace fb
