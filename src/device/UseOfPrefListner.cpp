#include "device/UseOfPrefListner.h"

#include "device/PrefListner.h"
#include "engine/GameObject.h"

namespace Korvane {

namespace {
// The wait time the maker's code asks for; what it means is theirs.
constexpr std::int64_t kWaitTime = 2300;
}  // namespace

fb::ClassInfo UseOfPrefListner::describe() {
  return fb::ClassInfo("UseOfPrefListner")
      .op("SetHandler", &UseOfPrefListner::SetHandler)
      .op("SetWaitTimer", &UseOfPrefListner::SetWaitTimer);
}

void UseOfPrefListner::onCreate() {
  gameObject().keepAlive();
  PrefListner::StartListening();
  PrefListner::SetHandler();
  invoke("SetWaitTimer", 1.0);
  invoke("SetHandler", 2.0);
  invoke("SetHandler", 3.0);
}

void UseOfPrefListner::SetHandler() {
  PrefListner::SetHandler();
}

void UseOfPrefListner::SetWaitTimer() {
  PrefListner::UpdateWaitTime(kWaitTime);
  PrefListner::SetHandler();
}

}  // namespace Korvane
