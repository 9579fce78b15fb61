#pragma once

#include "engine/Component.h"

namespace Korvane {

/// Starts the bridge to the maker's Android-side code when its object is created: keeps its
/// object alive, starts listening for scene loads, sets the handler, then sets the wait timer at
/// 1 second and the handler again at 2 and 3 seconds.
class UseOfPrefListner : public fb::Behaviour<UseOfPrefListner> {
 public:
  static fb::ClassInfo describe();

  void onCreate() override;

 private:
  void SetHandler();
  void SetWaitTimer();
};

}  // namespace Korvane
