/*
 * Forwards scene names, handler requests and timer values to a Java object, calling its methods by
 * name. The calls share one state held by the current engine and filled on first use: the activity
 * and the initializer object obtained for it. Scene reports go through one sender, run once when
 * listening starts and again after each load.
 */
#include "device/PrefListner.h"

#include "device/AppPreferences.h"
#include "engine/Engine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaClass.h"

namespace Korvane {

struct PrefListner::Statics {
  bool setUp = false;
  fb::JavaObject mActivity;
  fb::JavaObject initializer;
};

PrefListner::Statics& PrefListner::statics() {
  Statics& s = fb::Engine::current().statics().get<Statics>();
  if (!s.setUp) {
    // Set before the work, so a nested request for the state during setup would not start it
    // again. Setup is not retried either, even if it yields no initializer.
    s.setUp = true;
    setUp(s);
  }
  return s;
}

void PrefListner::setUp(Statics& s) {
  s.mActivity =
      fb::JavaClass(fb::JavaBridge::kPlayerClass).getStatic<fb::JavaObject>("currentActivity");
  s.initializer = fb::JavaClass("com.korvane.HostInitializer")
                      .callStatic<fb::JavaObject>("getInstance", s.mActivity);
  // An absent key reads as 0, so the mark is written and saved once; later starts read 1 and skip
  // the write.
  if (fb::AppPreferences::GetInt("isSavedStatistis", 0) == 0) {
    fb::AppPreferences::SetInt("isSavedStatistis", 1);
    fb::AppPreferences::Save();
  }
}

void PrefListner::StartListening() {
  sendCurrentLoadedScene();
  fb::Engine::current().scenes().onLoaded(&PrefListner::OnLevelFinishedLoading);
}

void PrefListner::OnLevelFinishedLoading(const std::string& /*scene*/, int /*index*/) {
  sendCurrentLoadedScene();
}

void PrefListner::sendCurrentLoadedScene() {
  Statics& s = statics();
  if (!s.initializer) return;
  const std::string& scene = fb::Engine::current().scenes().activeScene();
  // Both level arguments are the fixed text "-2"; only the scene name varies between reports.
  s.initializer.call("CurrentLoadedScene", s.mActivity, scene, getLoadedLevel(),
                     getUnlockedLevels());
}

void PrefListner::SetHandler() {
  Statics& s = statics();
  s.initializer.call("SetHandler", s.mActivity);
}

void PrefListner::UpdateWaitTime(std::int64_t waitTime) {
  statics().initializer.call("updateWaitTime", waitTime);
}

void PrefListner::ReadyToClose(std::int64_t delay) {
  Statics& s = statics();
  s.initializer.call("ReadyToClose", s.mActivity, delay);
}

void PrefListner::CancelToClose() {
  Statics& s = statics();
  s.initializer.call("CancelToClose", s.mActivity);
}

}  // namespace Korvane
