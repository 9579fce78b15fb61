#pragma once

#include "engine/Component.h"

namespace fb {

/// Starts the app backend: on its first frame asks the backend SDK to check and fix its
/// dependencies. The check ends on a worker thread of the SDK, which only reads the status,
/// initialises the backend's default app and writes to the log. One lives for the whole run.
class FirebaseInitilization : public Behaviour<FirebaseInitilization> {
 public:
  static ClassInfo describe() { return ClassInfo("FirebaseInitilization"); }
  /// The published service.
  static FirebaseInitilization* Instance();

  /// When set, a successful check is written to the log.
  bool ShowDebugs = false;

  void onCreate() override;
  void onFirstFrame() override;
};

}  // namespace fb
