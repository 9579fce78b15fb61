#include "device/FirebaseInitilization.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Published.h"
#include "sdk/backend/AppBackend.h"

namespace fb {

FirebaseInitilization* FirebaseInitilization::Instance() {
  return published<FirebaseInitilization>().get();
}

void FirebaseInitilization::onCreate() {
  if (Instance()) {
    gameObject().world().destroy(gameObject());
    return;
  }
  published<FirebaseInitilization>().publish(this);
  gameObject().keepAlive();
}

void FirebaseInitilization::onFirstFrame() {
  AppBackend& backend = Engine::current().service<AppBackend>();
  Log& log = Engine::current().log();
  // The handler runs on the SDK's worker: it takes nothing of this component (which may be gone
  // by then), only the setting copied now, the SDK and the log's thread-safe way in.
  backend.checkAndFixDependenciesAsync(
      [&backend, &log, showDebugs = ShowDebugs](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
          backend.defaultApp();
          if (showDebugs)
            log.post(LogLine::Level::Info, "<color=green>Firebase Initialize</color>");
        } else {
          log.post(LogLine::Level::Info,
                   "Could not resolve all Firebase dependencies: " + std::string(toString(status)));
        }
      });
}

}  // namespace fb
