#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Service.h"
#include "sdk/backend/DependencyStatus.h"

namespace fb {

/// Stand-in for the app-backend SDK: its dependency check and its default app. A check runs on a
/// worker thread of the SDK and reports the status set here (`Available` unless a test says
/// otherwise) to its completion handler on that thread; the workers are joined at shutdown, so
/// none outlives the engine.
class AppBackend : public Service {
 public:
  using CompletionHandler = std::function<void(DependencyStatus)>;

  AppBackend() = default;
  ~AppBackend() { shutdown(); }
  AppBackend(const AppBackend&) = delete;
  AppBackend& operator=(const AppBackend&) = delete;

  /// What later checks report.
  void setDependencyStatus(DependencyStatus status) { status_ = status; }
  /// Starts a check; `onCompletion` runs on the worker thread when it ends (main thread only).
  void checkAndFixDependenciesAsync(CompletionHandler onCompletion);

  /// The default app's name; the first call, from any thread, initialises the backend.
  const std::string& defaultApp();
  bool initialised() const { return initialised_; }

  /// Tests: checks wait until released, so a test can act while one is under way.
  void holdChecks();
  void releaseChecks();
  /// Waits until every check started so far has ended (main thread).
  void waitForChecks();
  /// Releases held checks and waits for them (the engine's shutdown).
  void shutdown();
  /// Its workers may post to the log until it is shut down.
  void beforeObjectsGo() override { shutdown(); }

 private:
  void runCheck(const CompletionHandler& onCompletion);

  std::atomic<DependencyStatus> status_{DependencyStatus::Available};
  std::once_flag initialise_;
  std::atomic<bool> initialised_{false};
  const std::string defaultApp_ = "[DEFAULT]";
  std::mutex holdMutex_;
  std::condition_variable released_;
  bool held_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace fb
