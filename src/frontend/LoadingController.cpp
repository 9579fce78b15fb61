#include "frontend/LoadingController.h"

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
  if (ContainerGo) ContainerGo->setActive(true);
  startSequence(LoadScene(s));
}

Sequence LoadingController::LoadScene(std::string _scene) {
  co_await unscaledSeconds(TimeToLoad);  // Home from a paused level still loads
  Engine::current().scenes().load(_scene);
}

}  // namespace fb
